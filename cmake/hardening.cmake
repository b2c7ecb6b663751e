# The optimised builds (Release, RelWithDebInfo, MinSizeRel) take the
# hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): format strings that cannot be checked are errors,
# checked string and memory functions, stack protector,
# stack-clash probes, control-flow protection where the processor has it,
# and a relocation table made read-only once the program is loaded. Debian's
# compilers make position-independent executables by default, which the
# packaging tests check. A sanitizer build goes without: its own checks
# replace these, and _FORTIFY_SOURCE hides calls from AddressSanitizer.
option(KELVORA_HARDENING "Build the optimised configurations with Debian's hardening flags" ON)
if(NOT KELVORA_HARDENING OR KELVORA_SANITIZE)
    return()
endif()

include(CheckCXXCompilerFlag)
set(kv_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
set(kv_hardening_flags -fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "KV_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        list(APPEND kv_hardening_flags ${flag})
    endif()
endforeach()
# glibc's checked functions need optimisation; a redefinition of another
# level given in CXXFLAGS would only warn, so it is left to the one given.
add_compile_options("$<${kv_optimised}:${kv_hardening_flags}>")
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions("$<${kv_optimised}:_FORTIFY_SOURCE=2>")
endif()
add_link_options("$<${kv_optimised}:LINKER:-z,relro,-z,now>")
