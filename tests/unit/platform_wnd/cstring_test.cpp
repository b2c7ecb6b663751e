// CString: UTF-8 text with byte lengths and positions.
#include <functional>

#include "platform/res/resource_module.h"
#include "platform/wnd/framework/afx_string.h"
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

// One operation and its expected text. Results that are not strings go through std::to_string, so
// a single comparison serves all cases. The name becomes part of the test's name, so it has to be
// unique and free of spaces.
struct StringCase {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
};

class CStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(CStringTest, Behaves) {
    EXPECT_EQ(GetParam().run(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CStringTest,
    ::testing::Values(
        StringCase{"Format",
                   [] {
                       CString s;
                       s.Format("共%d注,￥%d元", 7, 14);
                       return s.str();
                   },
                   "共7注,￥14元"},
        StringCase{"Concatenate", [] { return (CString("a") + "b" + CString("c") + 'd').str(); },
                   "abcd"},
        StringCase{"ReplaceText",
                   [] {
                       CString s("x%sy%sz");
                       s.Replace("%s", " ");
                       return s.str();
                   },
                   "x y z"},
        StringCase{"MidLeftRight",
                   [] {
                       CString s("abcdef");
                       // The pieces are "cd" from position 2, "a", "ef" from the right and "ef"
                       // from position 4 to the end.
                       return (s.Mid(2, 2) + s.Left(1) + s.Right(2) + s.Mid(4)).str();
                   },
                   "cdaefef"},
        StringCase{"MidPastTheEnd", [] { return CString("abc").Mid(5).str(); }, ""},
        StringCase{"FindPositionsInBytes",
                   [] {
                       // Each Chinese character takes three bytes in UTF-8, so 文 starts at 3 and x
                       // at 6. Text that isn't found gives -1.
                       CString s("中文x");
                       return std::to_string(s.Find('x')) + "," + std::to_string(s.Find("文")) +
                              "," + std::to_string(s.Find("q"));
                   },
                   "6,3,-1"},
        StringCase{"LengthInBytes", [] { return std::to_string(CString("￥").GetLength()); }, "3"},
        StringCase{"Trim",
                   [] {
                       CString s("  a b \t");
                       s.Trim();
                       return s.str();
                   },
                   "a b"},
        StringCase{"Buffer",
                   [] {
                       CString s;
                       char* p = s.GetBuffer(8);
                       p[0] = 'h';
                       p[1] = 'i';
                       // ReleaseBuffer is called without a length and takes the text up to this
                       // zero, so the zero has to be written first.
                       p[2] = 0;
                       s.ReleaseBuffer();
                       return s.str();
                   },
                   "hi"},
        StringCase{"CompareNoCase",
                   [] { return std::to_string(CString("Abc").CompareNoCase("aBC")); }, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CStringResources, LoadStringReadsTheModuleAndFailsEmptyWhenMissing) {
    TestResources resources;
    // The module is registered by pointer to a local object, so the registration is cleared at the
    // end of the test, before the object goes.
    kv::res::SetResourceModule(&resources);
    CString s("old");
    EXPECT_TRUE(s.LoadString(kStringId));
    EXPECT_EQ(s, "关于 测试(&A)...");
    // A failed load empties the string instead of leaving the text loaded before.
    EXPECT_FALSE(s.LoadString(9999));
    EXPECT_TRUE(s.IsEmpty());
    // Room for seven bytes and the terminator: 关 and 于 take three each and the space one, which is
    // the 7 returned below.
    char buf[8];
    // The loader cuts at a character boundary.
    EXPECT_EQ(LoadString(nullptr, kStringId, buf, sizeof(buf)), 7);
    EXPECT_STREQ(buf, "关于 ");
    kv::res::SetResourceModule(nullptr);
}

TEST(CStringCompare, EqualityWorksBothWays) {
    CString a("x");
    EXPECT_TRUE(a == "x");
    EXPECT_TRUE("x" == a);
    EXPECT_TRUE(a != CString("y"));
    EXPECT_STREQ(static_cast<LPCTSTR>(a), "x");
}

}  // namespace
}  // namespace kv::wnd::tests
