/*
 * Supplies the program's version data, built on the first call and shared afterwards. The company
 * name includes the host of the site address, so it changes with the build setting.
 */
#include "res/version_block.h"

#include "res/catalogue.h"
#include "res/site_address.h"

namespace kv {

const VersionBlock& KelvoraVersionBlock() {
    // The version appears both as numbers and as text, in FileVersion and ProductVersion; change
    // them together.
    static const VersionBlock block = {
        .fileVersion = {2, 0, 0, 1},
        .productVersion = {2, 0, 0, 1},
        .flagsMask = 0x3F,
        .flags = 0,
        .fileOs = 0x4,    // 32-bit Windows
        .fileType = 0x1,  // application
        .fileSubtype = 0,
        .language = kCatalogueLanguage,
        .codePage = 1200,  // UTF-16
        .strings =
            {
                {"CompanyName", "Tesvane-" + HostOfUrl(SiteBaseUrl())},
                {"FileDescription", "福利彩票奖金计算工具"},
                {"FileVersion", "2, 0, 0, 1"},
                {"InternalName", "Kelvora"},
                {"OriginalFilename", "Kelvora.EXE"},
                {"ProductName", "Kelvora 应用程序"},
                {"ProductVersion", "2, 0, 0, 1"},
            },
    };
    return block;
}

}  // namespace kv
