/*
 * Runs one table of addresses through SchemeOf, ViewMayOpen and DesktopMayOpen, so that the scheme
 * found and both permissions are checked together for each address. In the table, whatever the
 * desktop may open the view may open too, but about:blank shows that the reverse does not hold.
 */
#include "platform/web/address_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kv::web::DesktopMayOpen;
using kv::web::SchemeOf;
using kv::web::ViewMayOpen;

struct Case {
    const char* address;
    // Expected in lower case whatever the address uses, and empty when it has no valid scheme.
    const char* scheme;
    bool inView;
    bool onDesktop;
};

// For about: the scheme alone does not decide: blank and srcdoc may open in the view, while config
// and blankx may not, so matching a prefix is not enough.
const Case kCases[] = {
    {"http://www.kelvora.example/tool_pc.html", "http", true, true},
    {"HTTPS://www.kelvora.example/", "https", true, true},
    {"about:blank", "about", true, false},
    {"about:srcdoc", "about", true, false},
    {"about:config", "about", false, false},
    {"about:blankx", "about", false, false},
    // Only the web: no local file, nothing of the program's, nothing made
    // up inside the page, no other program's scheme.
    {"file:///etc/passwd", "file", false, false},
    {"FILE:///home", "file", false, false},
    {"resource:///org/gtk/libgtk/icons", "resource", false, false},
    {"data:text/html,<b>x</b>", "data", false, false},
    {"blob:http://www.kelvora.example/1b4e", "blob", false, false},
    {"javascript:alert(1)", "javascript", false, false},
    {"webkit-pdfjs-viewer://pdfjs/web/viewer.html", "webkit-pdfjs-viewer", false, false},
    {"mailto:someone@kelvora.example", "mailto", false, false},
    {"ssh://host", "ssh", false, false},
    // Not an address with a scheme at all.
    {"", "", false, false},
    {"/tool_pc.html", "", false, false},
    {" http://www.kelvora.example/", "", false, false},
    {"1http://x", "", false, false},
    {"http", "", false, false},
    {"ht tp://x", "", false, false},
};

class AddressPolicyTest : public ::testing::TestWithParam<Case> {};

TEST_P(AddressPolicyTest, SchemeDecidesWhereAnAddressMayOpen) {
    const Case& c = GetParam();
    EXPECT_EQ(SchemeOf(c.address), std::string(c.scheme));
    EXPECT_EQ(ViewMayOpen(c.address), c.inView);
    EXPECT_EQ(DesktopMayOpen(c.address), c.onDesktop);
}

// Each row becomes a test of its own, so one failing address does not hide the others.
INSTANTIATE_TEST_SUITE_P(Addresses, AddressPolicyTest, ::testing::ValuesIn(kCases));

}  // namespace
