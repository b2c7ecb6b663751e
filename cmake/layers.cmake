# The layers of the tree, held in one table (the kv_part lines of the top
# CMakeLists.txt) and enforced from it: kv_check_layers, which runs once the
# top folder and all it adds are read, stops the configuration on a link the table does not allow,
# and gives each part's headers to the part itself and, but for the hidden
# ones, to what links it. tests/layers/check_includes.py reads the same lines
# for the include check.

# kv_part(NAME OWNS PATH... [SHOWS PATH...] [HIDES PATH...] [USES USED...]
#         [STANDARD_ONLY] [ANY])
# NAME is the part's target (a library or program), or for ANY a folder name.
# OWNS: folders and files (from the repository root) that belong to it; a
#   path without an extension names the .h and .cpp of that name; the longest
#   path that holds a file names its part.
# SHOWS: the headers it shows to what links it (default: all it owns).
# HIDES: headers or folders of those that stay its own.
# USES: the parts above it it may link and include, and the system libraries
#   (pkg-config modules; the namespace of an imported CMake package target)
#   it may link and whose headers it may include.
# STANDARD_ONLY: it includes the standard library only.
# ANY: tests and benchmarks, which may use anything.
function(kv_part name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STANDARD_ONLY;ANY" "" "OWNS;SHOWS;HIDES;USES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "kv_part(${name}): unknown words ${arg_UNPARSED_ARGUMENTS}")
    endif()
    get_property(parts GLOBAL PROPERTY KV_PARTS)
    if(name IN_LIST parts)
        message(FATAL_ERROR "kv_part(${name}) is listed twice")
    endif()
    set_property(GLOBAL APPEND PROPERTY KV_PARTS ${name})
    foreach(key OWNS SHOWS HIDES USES)
        set_property(GLOBAL PROPERTY KV_PART_${name}_${key} ${arg_${key}})
    endforeach()
    set_property(GLOBAL PROPERTY KV_PART_${name}_ANY ${arg_ANY})
endfunction()

# kv_require_modules(PREFIX PACKAGE MODULE...): PkgConfig::PREFIX for the
# modules, which the layer check knows by their module names.
macro(kv_require_modules prefix package)
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    if(NOT ${prefix}_FOUND)
        message(FATAL_ERROR "${ARGN} not found: install the Debian package ${package}")
    endif()
    set_property(GLOBAL PROPERTY KV_MODULES_${prefix} ${ARGN})
endmacro()

# The headers below PATH (a folder, a header, or a name without extension).
function(_kv_headers_of path out)
    set(root ${PROJECT_SOURCE_DIR})
    if(IS_DIRECTORY ${root}/${path})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${path}/*.h)
    elseif(path MATCHES "\\.h$")
        set(found ${path})
    else()
        file(GLOB found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${path}.h)
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The part that owns FILE: the one with the longest path that holds it.
function(_kv_owner file out)
    get_property(parts GLOBAL PROPERTY KV_PARTS)
    set(best "")
    set(best_length -1)
    foreach(part ${parts})
        get_property(owns GLOBAL PROPERTY KV_PART_${part}_OWNS)
        foreach(path ${owns})
            string(LENGTH "${path}" length)
            if(length GREATER best_length AND
               (file STREQUAL path OR file MATCHES "^${path}(/|\\.)"))
                set(best ${part})
                set(best_length ${length})
            endif()
        endforeach()
    endforeach()
    set(${out} ${best} PARENT_SCOPE)
endfunction()

# The headers of PART among PATHS: those the part owns itself.
function(_kv_own_headers part out)
    set(headers)
    foreach(path ${ARGN})
        _kv_headers_of(${path} found)
        foreach(header ${found})
            _kv_owner(${header} owner)
            if(owner STREQUAL part)
                list(APPEND headers ${header})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Links HEADERS into a folder of the build tree, which then holds them alone.
function(_kv_header_folder folder)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    foreach(header ${ARGN})
        get_filename_component(parent ${folder}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${folder}/${header} SYMBOLIC)
    endforeach()
endfunction()

# Whether SOURCE_DIR lies in a folder of a part that may use anything.
function(_kv_in_free_part dir out)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${dir})
    _kv_owner("${relative}/" owner)
    set(free FALSE)
    if(owner)
        get_property(free GLOBAL PROPERTY KV_PART_${owner}_ANY)
    endif()
    set(${out} ${free} PARENT_SCOPE)
endfunction()

# What a link item is in the table's words: a part, a pkg-config module list,
# an imported package's namespace, or the item itself.
function(_kv_used_names item out)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item MATCHES "^PkgConfig::(.*)$")
        get_property(modules GLOBAL PROPERTY KV_MODULES_${CMAKE_MATCH_1})
        set(${out} ${modules} PARENT_SCOPE)
    elseif(item MATCHES "^([^:]+)::")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${out} ${item} PARENT_SCOPE)
    endif()
endfunction()

function(_kv_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        _kv_targets_below(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kv_check_layers)
    get_property(parts GLOBAL PROPERTY KV_PARTS)
    # The arrows point one way: a part uses only parts listed above it.
    foreach(part ${parts})
        list(FIND parts ${part} index)
        get_property(uses GLOBAL PROPERTY KV_PART_${part}_USES)
        foreach(used ${uses})
            list(FIND parts ${used} used_index)
            if(used_index GREATER_EQUAL index)
                message(FATAL_ERROR "kv_part(${part}) uses ${used}, which is not listed above it: "
                                    "a part uses only the parts above it")
            endif()
        endforeach()
    endforeach()
    _kv_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "UTILITY")
            continue()
        endif()
        if(NOT target IN_LIST parts)
            get_target_property(dir ${target} SOURCE_DIR)
            _kv_in_free_part(${dir} free)
            if(NOT free)
                message(FATAL_ERROR "${target} (${dir}) is no part of the layers: add a kv_part "
                                    "line for it to the top CMakeLists.txt")
            endif()
            continue()
        endif()

        # Every link is one the table allows.
        get_property(uses GLOBAL PROPERTY KV_PART_${target}_USES)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${target} LINK_LIBRARIES)
        endif()
        get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
        foreach(item ${links} ${interface_links})
            if(item MATCHES "-NOTFOUND$")
                continue()
            endif()
            _kv_used_names("${item}" names)
            foreach(name ${names})
                if(NOT name IN_LIST uses)
                    message(FATAL_ERROR "${target} links ${item}, which the layers do not let it "
                                        "use (kv_part(${target} ... USES ${uses}))")
                endif()
            endforeach()
        endforeach()

        # Its headers: all of them for itself, the shown ones for what links it.
        get_property(owns GLOBAL PROPERTY KV_PART_${target}_OWNS)
        get_property(shows GLOBAL PROPERTY KV_PART_${target}_SHOWS)
        get_property(hides GLOBAL PROPERTY KV_PART_${target}_HIDES)
        _kv_own_headers(${target} own ${owns})
        if(shows)
            _kv_own_headers(${target} shown ${shows})
        else()
            set(shown ${own})
        endif()
        _kv_own_headers(${target} hidden ${hides})
        if(hidden)
            list(REMOVE_ITEM shown ${hidden})
        endif()
        set(public ${PROJECT_BINARY_DIR}/include/${target})
        set(private ${PROJECT_BINARY_DIR}/include-own/${target})
        _kv_header_folder(${public} ${shown})
        _kv_header_folder(${private} ${own})
        if(type STREQUAL "INTERFACE_LIBRARY")
            target_include_directories(${target} INTERFACE ${public})
        else()
            target_include_directories(${target} PUBLIC ${public} PRIVATE ${private})
        endif()
    endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kv_check_layers)
