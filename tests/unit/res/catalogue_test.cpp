// The catalogue as the rest of the program sees it: every resource by number
// through the module, with the sizes and texts the windows rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/res/resource_module.h"
#include "platform/win/constants.h"
#include "res/kelvora_resources.h"
#include "res/manifest.h"
#include "res/resource.h"
#include "res/site_address.h"
#include "res/version_block.h"
#include "tests/unit/res/image_files.h"

namespace kv {
namespace {

using tests::BmpFile;

// Looks resources up by number through one module and compares them with tables written out here,
// so a changed id, size, style or text shows up as a difference from the table. Bitmaps, icons and
// cursors come back as raw bytes and go through the image parsers first; dialogs come back as
// templates that are compared field by field. The dialog table fixes the order of the controls in
// each template, and the page table then gives each control of the four pages its role. One test
// swaps the process-wide module and has to put the earlier one back.
const kv::res::ResourceModule& Module() {
    return KelvoraResources();
}

// Expected size of the whole picture, so a strip gives the width of its images together: 124 for
// four images of 31.
struct BitmapCase {
    int id;
    int width, height;
    int images;  // state images side by side; 1 for a single picture
};

// The numbers have gaps, and the test for missing ids probes several of them. A bitmap added in a
// gap needs a row here and may need its number removed there.
const BitmapCase kBitmaps[] = {
    {129, 3, 207, 1},   {130, 3, 207, 1},   {131, 806, 26, 1},  {132, 39, 3, 1},
    {137, 800, 120, 1}, {139, 800, 470, 1}, {140, 124, 26, 4},  {141, 124, 26, 4},
    {144, 116, 26, 4},  {145, 116, 26, 4},  {147, 692, 37, 4},  {148, 692, 37, 4},
    {149, 692, 37, 4},  {150, 692, 37, 4},  {151, 219, 56, 1},  {153, 584, 29, 4},
    {154, 800, 470, 1}, {155, 800, 470, 1}, {156, 800, 470, 1},
};

TEST(ResourceCatalogue, EveryBitmapIsAnUncompressed24BitBmpOfItsSize) {
    for (const auto& c : kBitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(c.id));
        const auto bmp = BmpFile::Parse(Module().FindBitmap(c.id));
        // Asserted because the optional is read right below. A failure ends the whole test, so the
        // bitmaps after it in the table are not looked at.
        ASSERT_TRUE(bmp.has_value());
        EXPECT_EQ(bmp->bitsPerPixel(), 24);
        EXPECT_EQ(bmp->compression(), 0u);
        EXPECT_EQ(bmp->width(), c.width);
        EXPECT_EQ(bmp->height(), c.height);
    }
}

// The form drawing reads in place: the file's own pixels, 32 bits a pixel,
// rows top down and 4-byte aligned in memory.
TEST(ResourceCatalogue, EveryBitmapHasADrawnFormWithTheFilesPixels) {
    for (const auto& c : kBitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(c.id));
        const auto file = BmpFile::Parse(Module().FindBitmap(c.id));
        const auto bytes = Module().FindDrawnBitmap(c.id);
        const auto drawn = BmpFile::Parse(bytes);
        ASSERT_TRUE(file.has_value() && drawn.has_value());
        EXPECT_EQ(drawn->bitsPerPixel(), 32);
        EXPECT_EQ(drawn->compression(), 0u);
        // Bytes 22 to 25 hold the height as a signed little-endian number, and a negative one
        // means rows stored top down. A height of 26 is stored as -26, the bytes E6 FF FF FF. The
        // top byte is widened to unsigned before the shift so that it can reach the sign bit.
        EXPECT_LT(static_cast<std::int32_t>(bytes[22] | bytes[23] << 8 | bytes[24] << 16 |
                                            static_cast<std::uint32_t>(bytes[25]) << 24),
                  0);
        // The header gives the offset of the pixels from the start of the file. What must be
        // aligned is the address in memory, not the offset: with an offset of 54 the data itself
        // has to start 2 bytes past a multiple of 4.
        const std::uint32_t rowsAt = bytes[10] | bytes[11] << 8 | bytes[12] << 16;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.data() + rowsAt) % 4, 0u);
        // Equal sizes are required before the loop, which uses the file's bounds to read both
        // pictures. The height compared here is positive, although the drawn form stores it
        // negated.
        ASSERT_EQ(drawn->width(), file->width());
        ASSERT_EQ(drawn->height(), file->height());
        int differ = 0;
        for (int y = 0; y < file->height(); ++y) {
            for (int x = 0; x < file->width(); ++x) {
                // Differences are counted and reported once; a full page has 376000 pixels, and a
                // check on each could bury the result.
                differ += file->Pixel(x, y) == drawn->Pixel(x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differ, 0);
    }
}

TEST(ResourceCatalogue, StripsSplitIntoFourEqualImages) {
    struct Strip {
        int id, imageWidth, imageHeight;
    };
    const Strip strips[] = {{140, 31, 26},  {141, 31, 26},  {144, 29, 26},
                            {145, 29, 26},  {147, 173, 37}, {148, 173, 37},
                            {149, 173, 37}, {150, 173, 37}, {153, 146, 29}};
    for (const auto& s : strips) {
        SCOPED_TRACE("strip " + std::to_string(s.id));
        const auto bmp = BmpFile::Parse(Module().FindBitmap(s.id));
        ASSERT_TRUE(bmp.has_value());
        // The remainder is checked on its own because the division drops it: a strip 125 wide
        // would still give 31.
        EXPECT_EQ(bmp->width() % 4, 0);
        EXPECT_EQ(bmp->width() / 4, s.imageWidth);
        EXPECT_EQ(bmp->height(), s.imageHeight);
    }
}

TEST(ResourceCatalogue, HeaderAndPageStackTo590Rows) {
    const auto header = BmpFile::Parse(Module().FindBitmap(IDB_HEADER));
    ASSERT_TRUE(header.has_value());
    for (int page : {IDB_SSQ_FUSHI_BK, IDB_SSQ_DANTUO_BK, IDB_QLC_FUSHI_BK, IDB_QLC_DANTUO_BK}) {
        const auto bmp = BmpFile::Parse(Module().FindBitmap(page));
        ASSERT_TRUE(bmp.has_value());
        // Each page must fill what the header leaves of 590 rows: a header of 120 goes with pages
        // of 470.
        EXPECT_EQ(header->height() + bmp->height(), 590);
    }
}

TEST(ResourceCatalogue, LogoHasNoPixelOfItsTransparentColour) {
    const auto logo = BmpFile::Parse(Module().FindBitmap(IDB_LOGO));
    ASSERT_TRUE(logo.has_value());
    int green = 0;
    for (int y = 0; y < logo->height(); ++y) {
        for (int x = 0; x < logo->width(); ++x) {
            // Only the exact colour counts. One such pixel inside the picture would become a hole
            // when the logo is drawn with that colour left out; a near green is fine.
            green += logo->Pixel(x, y) == tests::Rgb{0, 255, 0};
        }
    }
    EXPECT_EQ(green, 0);
}

TEST(ResourceCatalogue, IconIsOne32By32ImageAt32BitsPerPixel) {
    const auto icon = tests::ParseIconFile(Module().FindIcon(IDR_MAINFRAME));
    ASSERT_TRUE(icon.has_value());
    // In this file format type 1 marks an icon and type 2 a cursor.
    EXPECT_EQ(icon->type, 1);
    EXPECT_EQ(icon->count, 1);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    EXPECT_EQ(icon->bitsPerPixel, 32);
}

TEST(ResourceCatalogue, HandCursorIsMonochrome32By32WithHotSpotAtTheFingerTip) {
    const auto cursor = tests::ParseIconFile(Module().FindCursor(IDC_HAND_CURSOR));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->type, 2);
    EXPECT_EQ(cursor->count, 1);
    EXPECT_EQ(cursor->width, 32);
    EXPECT_EQ(cursor->height, 32);
    EXPECT_EQ(cursor->bitsPerPixel, 1);
    // The hot spot is counted from the top left corner, so this is the seventh column of the top
    // row.
    EXPECT_EQ(cursor->hotX, 6);
    EXPECT_EQ(cursor->hotY, 0);
}

TEST(ResourceCatalogue, AboutItemString) {
    std::string text;
    ASSERT_TRUE(Module().FindString(IDS_ABOUTBOX, text));
    // The ampersand is part of the stored text; in a menu it marks the access key and is not
    // shown.
    EXPECT_EQ(text, "关于 Kelvora(&A)...");
}

TEST(ResourceCatalogue, MissingIdsAreNotFound) {
    std::string text = "untouched";
    EXPECT_FALSE(Module().FindString(102, text));
    EXPECT_FALSE(Module().FindString(0, text));
    // A failed lookup must leave the caller's string as it was, so the text is filled beforehand
    // and compared after both calls.
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(Module().FindDialog(101), nullptr);
    EXPECT_EQ(Module().FindDialog(0xFFFFFFFFu), nullptr);
    // The numbers just before and just after the bitmaps in the table, and some of the gaps
    // between them. For images, not found means an empty range, where a dialog gives a null
    // pointer.
    for (unsigned id : {0u, 128u, 138u, 142u, 146u, 152u, 157u}) {
        EXPECT_TRUE(Module().FindBitmap(id).empty()) << id;
    }
    EXPECT_TRUE(Module().FindIcon(146).empty());
    EXPECT_TRUE(Module().FindCursor(128).empty());
    // Kinds have their own numbers: cursor 146 is no bitmap, icon 128 no cursor.
    EXPECT_FALSE(Module().FindCursor(146).empty());
    EXPECT_FALSE(Module().FindIcon(128).empty());
}

TEST(ResourceCatalogue, TheModuleIsWhatTheLayerReadsOnceSet) {
    // The setting is global to the process, so the earlier module, possibly none, is kept and set
    // again at the end. The check between is one that does not return on failure; an assertion
    // there would skip the restore and leak the change into later tests.
    const auto* before = kv::res::GetResourceModule();
    kv::res::SetResourceModule(&KelvoraResources());
    EXPECT_EQ(kv::res::GetResourceModule(), &KelvoraResources());
    kv::res::SetResourceModule(before);
}

// ---- Dialog templates ----

struct DialogCase {
    // What a template must hold. The size is in dialog units, which depend on the dialog's font,
    // and not in pixels.
    int id;
    short cx, cy;
    const char* caption;
    int pointSize;
    DWORD style;
    DWORD exStyle;
    std::vector<int> controls;  // template order; -1 for controls without id
};

// Control ids are unique only within a dialog: 1017 is the summary label in 133 but a list in 134.
const std::vector<DialogCase>& Dialogs() {
    static const std::vector<DialogCase> cases = {
        {100, 235, 57, "关于 Kelvora", 9, 0x80C800C0, 0, {-1, -1, 1, 1037}},
        {102,
         455,
         300,
         "Kelvora",
         10,
         0x10C80840,
         0x00040300,
         {1000, 1001, 1002, 1003, 1004, 1005}},
        {133,
         449,
         294,
         "",
         10,
         DS_SETFONT | DS_CONTROL | WS_CHILD | WS_BORDER,
         WS_EX_CONTROLPARENT | 0x480,
         {1009, 1008, 1010, 1011, 1012, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024,
          1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036}},
        {134,
         467,
         292,
         "",
         10,
         DS_SETFONT | DS_CONTROL | WS_CHILD | WS_BORDER,
         WS_EX_CONTROLPARENT,
         {1013, 1014, 1015, 1016, 1017, 1018, 1019, 1055, 1056, 1054, 1037, 1038, 1039, 1040,
          1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053}},
        {135,
         464,
         279,
         "",
         10,
         DS_SETFONT | DS_CONTROL | WS_CHILD,
         WS_EX_CONTROLPARENT,
         {1013, 1015, 1016, 1017, 1075, 1076, 1074, 1057, 1058, 1059, 1060, 1061, 1062, 1063,
          1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1077, 1078, 1079, 1073}},
        {136,
         448,
         268,
         "",
         10,
         DS_SETFONT | DS_CONTROL | WS_CHILD,
         WS_EX_CONTROLPARENT,
         {1013, 1016, 1017, 1018, 1019, 1020, 1098, 1099, 1097, 1080, 1081, 1082, 1083, 1084, 1085,
          1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1095, 1100, 1101, 1102, 1096}},
    };
    return cases;
}

TEST(ResourceCatalogue, DialogTemplatesHaveTheirSizeCaptionFontStylesAndControls) {
    for (const auto& c : Dialogs()) {
        SCOPED_TRACE("dialog " + std::to_string(c.id));
        const auto* dialog = Module().FindDialog(c.id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->cx, c.cx);
        EXPECT_EQ(dialog->cy, c.cy);
        EXPECT_EQ(dialog->caption, c.caption);
        EXPECT_EQ(dialog->fontFace, "宋体");
        EXPECT_EQ(dialog->pointSize, c.pointSize);
        EXPECT_EQ(dialog->style, c.style);
        EXPECT_EQ(dialog->exStyle, c.exStyle);
        std::vector<int> ids;
        for (const auto& item : dialog->items) {
            ids.push_back(item.id);
        }
        // The vectors must agree in order as well as content, because the order of a template sets
        // the tab order and the stacking of the controls. An extra, missing or moved control fails
        // here.
        EXPECT_EQ(ids, c.controls);
    }
}

TEST(ResourceCatalogue, PageFontsCarryTheirWeightAndCharacterSet) {
    // Weight and character set are not part of the table above, so they are compared here, and
    // only for the dialogs named.
    EXPECT_EQ(Module().FindDialog(IDD_KELVORA_DIALOG)->charset, 1);
    for (int page : {IDD_SSQ_FUSHI, IDD_SSQ_DANTUO, IDD_QLC_FUSHI, IDD_QLC_DANTUO}) {
        EXPECT_EQ(Module().FindDialog(page)->weight, 400) << page;
    }
    EXPECT_EQ(Module().FindDialog(IDD_QLC_FUSHI)->charset, 134);
    EXPECT_EQ(Module().FindDialog(IDD_QLC_DANTUO)->charset, 134);
}

// Finds a control by scanning the template and returning the first match. A missing one is
// recorded as a failure and replaced by an empty static item, so the caller still gets a valid
// reference and its own checks go on. The fatal assertions cannot be used here, as they need a
// function that returns nothing. Controls without an id share -1 and cannot be told apart this
// way.
const kv::res::DialogItemTemplate& Control(int dialogId, int controlId) {
    for (const auto& item : Module().FindDialog(dialogId)->items) {
        if (item.id == controlId) {
            return item;
        }
    }
    ADD_FAILURE() << "no control " << controlId << " in dialog " << dialogId;
    static const kv::res::DialogItemTemplate none;
    return none;
}

TEST(ResourceCatalogue, MainWindowControls) {
    // The ids skip 1004, the one control of this dialog that is not a button.
    for (int tab : {1000, 1001, 1002, 1003, 1005}) {
        const auto& button = Control(IDD_KELVORA_DIALOG, tab);
        EXPECT_EQ(button.className, "Button");
        EXPECT_EQ(button.text, "");
        EXPECT_EQ(button.style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON);
    }
    const auto& link = Control(IDD_KELVORA_DIALOG, IDC_SITE_LINK);
    EXPECT_EQ(link.className, "Static");
    EXPECT_EQ(link.text, SiteBaseUrl());
    // The whole style is compared, so the missing WS_VISIBLE matters: the link starts hidden and
    // has to be shown by code.
    EXPECT_EQ(link.style, WS_CHILD | WS_GROUP | SS_LEFT);
    const auto& logo = Control(IDD_KELVORA_DIALOG, IDC_LOGO);
    // Position and size are compared as one vector, so a failure prints all four numbers together.
    EXPECT_EQ((std::vector<short>{logo.x, logo.y, logo.cx, logo.cy}),
              (std::vector<short>{74, 191, 136, 42}));
}

TEST(ResourceCatalogue, AboutBoxControls) {
    const auto& items = Module().FindDialog(IDD_ABOUTBOX)->items;
    // The items are taken by position, since the first two both have the id -1. The count is
    // asserted first to keep the indexing in range.
    ASSERT_EQ(items.size(), 4u);
    // The mask keeps only the kind of static control, so other style bits of the icon are not
    // checked here.
    EXPECT_EQ(items[0].style & SS_TYPEMASK, SS_ICON);
    EXPECT_EQ(items[0].iconId, IDR_MAINFRAME);
    EXPECT_EQ(items[1].text, "Kelvora1.0 版");
    EXPECT_EQ(items[1].style, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX | SS_LEFT);
    EXPECT_EQ(items[2].text, "确定");
    EXPECT_EQ(items[2].style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON);
    EXPECT_EQ(items[3].text, "Tesvane-福利彩票模拟购买平台");
    EXPECT_EQ((std::vector<short>{items[3].x, items[3].y, items[3].cx, items[3].cy}),
              (std::vector<short>{40, 38, 172, 8}));
}

// Each page: its lists, its button, its summary line shown, every result
// label and the total field hidden, the prize labels with their amounts.
struct PageCase {
    // Together these fields name each control of the page's dialog once. Page 133 has 4 lists, a
    // button, a summary, 6 rows of 3 and a total, which makes the 25 controls of its template.
    int dialog;
    std::vector<int> lists;
    int button;
    int summary;
    std::vector<std::vector<int>> rows;  // count, prize, money
    std::vector<const char*> prizes;
    int total;
};

// Ids are written out because they do not follow the rows: in 134 the first row is 1056, 1054,
// 1037, and in 135 the seventh row jumps to 1077. Both pages of a kind share one list of prizes,
// so their amounts must stay the same.
const std::vector<PageCase>& Pages() {
    static const std::vector<const char*> ssq = {"￥7574662元", "￥223663元", "￥3000元",
                                                 "￥200元",     "￥10元",     "￥5元"};
    static const std::vector<const char*> qlc = {"￥1415896元", "￥23656元", "￥2330元", "￥200元",
                                                 "￥50元",      "￥10元",    "￥5元"};
    static const std::vector<PageCase> cases = {
        {133,
         {1009, 1008, 1010, 1011},
         1012,
         1017,
         {{1018, 1019, 1020},
          {1021, 1022, 1023},
          {1024, 1025, 1026},
          {1027, 1028, 1029},
          {1030, 1031, 1032},
          {1033, 1034, 1035}},
         ssq,
         1036},
        {134,
         {1014, 1015, 1016, 1017, 1018, 1019},
         1013,
         1055,
         {{1056, 1054, 1037},
          {1038, 1039, 1040},
          {1041, 1042, 1043},
          {1044, 1045, 1046},
          {1047, 1048, 1049},
          {1050, 1051, 1052}},
         ssq,
         1053},
        {135,
         {1015, 1016, 1017},
         1013,
         1075,
         {{1076, 1074, 1057},
          {1058, 1059, 1060},
          {1061, 1062, 1063},
          {1064, 1065, 1066},
          {1067, 1068, 1069},
          {1070, 1071, 1072},
          {1077, 1078, 1079}},
         qlc,
         1073},
        {136,
         {1016, 1017, 1018, 1019, 1020},
         1013,
         1098,
         {{1099, 1097, 1080},
          {1081, 1082, 1083},
          {1084, 1085, 1086},
          {1087, 1088, 1089},
          {1090, 1091, 1092},
          {1093, 1094, 1095},
          {1100, 1101, 1102}},
         qlc,
         1096},
    };
    return cases;
}

TEST(ResourceCatalogue, PageControls) {
    for (const auto& page : Pages()) {
        SCOPED_TRACE("dialog " + std::to_string(page.dialog));
        for (int id : page.lists) {
            const auto& list = Control(page.dialog, id);
            EXPECT_EQ(list.className, "ComboBox");
            EXPECT_EQ(list.style,
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
        }
        const auto& button = Control(page.dialog, page.button);
        EXPECT_EQ(button.className, "Button");
        EXPECT_EQ(button.style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON);

        const auto& summary = Control(page.dialog, page.summary);
        EXPECT_EQ(summary.text, "中奖情况");
        // SS_LEFT is zero, so this asks for the visible bit set and the kind bits clear.
        EXPECT_EQ(summary.style & (WS_VISIBLE | SS_TYPEMASK), WS_VISIBLE | SS_LEFT);

        // Asserted because the loop uses the level to index both lists.
        ASSERT_EQ(page.rows.size(), page.prizes.size());
        for (std::size_t level = 0; level < page.rows.size(); ++level) {
            const auto& row = page.rows[level];
            // The count label has this same text in each row, also below the first level; among
            // the three labels only the prize differs from level to level.
            EXPECT_EQ(Control(page.dialog, row[0]).text, "一等奖注数");
            EXPECT_EQ(Control(page.dialog, row[1]).text, page.prizes[level]);
            EXPECT_EQ(Control(page.dialog, row[2]).text, "奖金");
            for (int id : row) {
                const auto& label = Control(page.dialog, id);
                EXPECT_EQ(label.className, "Static");
                // WS_VISIBLE is in the mask but not in the expected value, so the label must be
                // hidden. A centred label that is shown would give 0x10000001 instead of 1.
                EXPECT_EQ(label.style & (WS_VISIBLE | SS_TYPEMASK), SS_CENTER) << id;
            }
        }
        const auto& total = Control(page.dialog, page.total);
        EXPECT_EQ(total.text, "静态");
        // The expected value is zero: the total must be both hidden and left aligned.
        EXPECT_EQ(total.style & (WS_VISIBLE | SS_TYPEMASK), SS_LEFT);
    }
}

// ---- Version block and manifest ----

TEST(ResourceCatalogue, VersionBlock) {
    const auto& v = KelvoraVersionBlock();
    // The version is held twice, as four numbers here and as text in the strings below, so a new
    // version has to change both.
    EXPECT_EQ(v.fileVersion, (std::array<WORD, 4>{2, 0, 0, 1}));
    EXPECT_EQ(v.productVersion, (std::array<WORD, 4>{2, 0, 0, 1}));
    EXPECT_EQ(v.flagsMask, 0x3Fu);
    EXPECT_EQ(v.flags, 0u);
    EXPECT_EQ(v.fileOs, 4u);
    EXPECT_EQ(v.fileType, 1u);
    EXPECT_EQ(v.language, 0x0804);
    EXPECT_EQ(v.codePage, 1200);
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"CompanyName", "Tesvane-" + HostOfUrl(SiteBaseUrl())},
        {"FileDescription", "福利彩票奖金计算工具"},
        {"FileVersion", "2, 0, 0, 1"},
        {"InternalName", "Kelvora"},
        {"OriginalFilename", "Kelvora.EXE"},
        {"ProductName", "Kelvora 应用程序"},
        {"ProductVersion", "2, 0, 0, 1"},
    };
    // Names and values are compared in order, so moving an entry fails just like changing one.
    EXPECT_EQ(v.strings, strings);
}

TEST(ResourceCatalogue, HostOfUrl) {
    // The scheme is optional, and user, port and path are cut off. A bracketed IPv6 host keeps its
    // brackets, and the colons inside them do not start a port. An empty address gives an empty
    // host.
    const std::pair<const char*, const char*> cases[] = {
        {"http://www.kelvora.example", "www.kelvora.example"},
        {"http://127.0.0.1:8080", "127.0.0.1"},
        {"https://user:pw@site.example:443/path?q=1", "site.example"},
        {"http://[::1]:8080", "[::1]"},
        {"site.example/x", "site.example"},
        {"", ""},
    };
    for (const auto& [url, host] : cases) {
        EXPECT_EQ(HostOfUrl(url), host) << url;
    }
}

TEST(ResourceCatalogue, ManifestAsksOnlyToRunAsInvoker) {
    const std::string manifest(KelvoraManifest());
    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
    EXPECT_NE(manifest.find(R"(uiAccess="false")"), std::string::npos);
    // Neither word may appear anywhere in the text, not even in an XML comment. Without a
    // dependency on the common controls assembly, Windows gives the program the classic, unthemed
    // controls.
    EXPECT_EQ(manifest.find("dependency"), std::string::npos);
    EXPECT_EQ(manifest.find("Common-Controls"), std::string::npos);
    EXPECT_EQ(kManifestLanguage, 0x0409u);
}

}  // namespace
}  // namespace kv
