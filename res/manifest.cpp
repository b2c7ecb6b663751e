/*
 * Holds the application manifest as one string literal.
 */
#include "res/manifest.h"

namespace kv {

std::string_view KelvoraManifest() {
    // The XML starts right after the parenthesis because its declaration must be the very first
    // characters.
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
</assembly>
)";
}

}  // namespace kv
