#include "platform/web/address_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kv::web::DesktopMayOpen;
using kv::web::SchemeOf;
using kv::web::ViewMayOpen;

struct Case {
    const char* address;
    const char* scheme;
    bool inView;
    bool onDesktop;
};

const Case kCases[] = {
    {"http://www.kelvora.example/tool_pc.html", "http", true, true},
    {"HTTPS://www.kelvora.example/", "https", true, true},
    {"about:blank", "about", true, false},
    {"data:text/html,<b>x</b>", "data", true, false},
    // No page reaches the machine's own files, in the view or through the desktop.
    {"file:///etc/passwd", "file", false, false},
    {"FILE:///home", "file", false, false},
    {"mailto:someone@kelvora.example", "mailto", true, false},
    {"ssh://host", "ssh", true, false},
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

INSTANTIATE_TEST_SUITE_P(Addresses, AddressPolicyTest, ::testing::ValuesIn(kCases));

}  // namespace
