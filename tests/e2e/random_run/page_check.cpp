// Checks one calculator page as the real window shows it after a random run:
// reads the numbers its drop-down lists show by matching each list box's
// pixels against the page drawn on the headless host with every number the
// list offers, then checks that the summary line shows FormatSummary of the
// bought counts read. The drawing is the same code with the same fonts on
// both hosts, so a match is pixel for pixel.
//
//   kv-page-check PAGE SCREEN.ppm [EXPECTED.ppm]
//
// PAGE is 1 to 4 (the tabs' order); SCREEN.ppm is the page's client area
// cut from a screenshot (binary PPM); EXPECTED.ppm, when given, receives the
// page as it should look. Prints the numbers read; exits 1 on a mismatch.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/skin_font_setup.h"
#include "engine/format_text.h"
#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"
#include "pages/qlc_dantuo.h"
#include "pages/qlc_fushi.h"
#include "pages/ssq_dantuo.h"
#include "pages/ssq_fushi.h"
#include "res/kelvora_resources.h"
#include "res/resource.h"
#include "tests/support/headless_driver.h"

namespace {

using Values = std::vector<int>;  // one number per list, in the table's order

// What the check knows of a page, written from the resource ids and the
// engine, not from the page's own tables.
struct PageFacts {
    UINT templateId;
    std::function<std::unique_ptr<CDialog>()> make;
    std::vector<int> lists;
    int summaryId;
    std::function<std::int32_t(const Values&)> tickets;
};

std::vector<PageFacts> AllPages() {
    return {
        {IDD_SSQ_FUSHI,
         [] { return std::make_unique<CSsqFuShi>(); },
         {IDC_SSQFS_RED_BOUGHT, IDC_SSQFS_RED_HIT, IDC_SSQFS_BLUE_BOUGHT, IDC_SSQFS_BLUE_HIT},
         IDC_SSQFS_SUMMARY,
         [](const Values& v) { return kv::engine::TicketsSsqFuShi(v[0], v[2]); }},
        {IDD_SSQ_DANTUO,
         [] { return std::make_unique<CSsqDanTuo>(); },
         {IDC_SSQDT_BANKER_BOUGHT, IDC_SSQDT_BANKER_HIT, IDC_SSQDT_DRAG_BOUGHT, IDC_SSQDT_DRAG_HIT,
          IDC_SSQDT_BLUE_BOUGHT, IDC_SSQDT_BLUE_HIT},
         IDC_SSQDT_SUMMARY,
         [](const Values& v) { return kv::engine::TicketsSsqDanTuo(v[0], v[2], v[4]); }},
        {IDD_QLC_FUSHI,
         [] { return std::make_unique<CQlcFuShi>(); },
         {IDC_QLCFS_BOUGHT, IDC_QLCFS_BASIC_HIT, IDC_QLCFS_SPECIAL_HIT},
         IDC_QLCFS_SUMMARY,
         [](const Values& v) { return kv::engine::TicketsQlcFuShi(v[0]); }},
        {IDD_QLC_DANTUO,
         [] { return std::make_unique<CQlcDanTuo>(); },
         {IDC_QLCDT_BANKER_BOUGHT, IDC_QLCDT_BANKER_HIT, IDC_QLCDT_DRAG_BOUGHT, IDC_QLCDT_DRAG_HIT,
          IDC_QLCDT_SPECIAL_HIT},
         IDC_QLCDT_SUMMARY,
         [](const Values& v) { return kv::engine::TicketsQlcDanTuo(v[0], v[2]); }},
    };
}

// The page's place in the main window's client area.
constexpr RECT kPagePlace = {0, 120, 806, 577};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool ReadPpm(const char* path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> picture.width >> picture.height >> maxValue;
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || picture.width <= 0 || picture.height <= 0) {
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(picture.width) * picture.height * 3);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        return false;
    }
    picture.pixels.clear();
    for (size_t i = 0; i < bytes.size(); i += 3) {
        picture.pixels.push_back(RGB(bytes[i], bytes[i + 1], bytes[i + 2]));
    }
    return true;
}

void WritePpm(const char* path, const Picture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (const COLORREF c : picture.pixels) {
        const char rgb[3] = {static_cast<char>(GetRValue(c)), static_cast<char>(GetGValue(c)),
                             static_cast<char>(GetBValue(c))};
        out.write(rgb, 3);
    }
}

LRESULT CALLBACK HolderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A plain top-level window holding the page where the main window does.
HWND CreateHolder() {
    WNDCLASS wc{};
    wc.lpfnWndProc = HolderProc;
    wc.lpszClassName = "KelvoraPageCheckHolder";
    RegisterClass(&wc);
    return CreateWindowEx(0, "KelvoraPageCheckHolder", "page check", WS_POPUP | WS_VISIBLE, 0, 0,
                          806, 627, nullptr, nullptr, nullptr, nullptr);
}

class HeadlessPage {
public:
    explicit HeadlessPage(const PageFacts& facts) : facts_(facts) {
        holder_ = CreateHolder();
        page_ = facts.make();
        page_->Create(facts.templateId, CWnd::FromHandle(holder_));
        page_->MoveWindow(&kPagePlace, TRUE);
        page_->ShowWindow(SW_SHOW);
        kv::host::headless::PumpMessages();
    }

    CComboBox& List(size_t i) {
        return *static_cast<CComboBox*>(page_->GetDlgItem(facts_.lists[i]));
    }

    RECT PlaceOf(int id) {
        RECT r;
        page_->GetDlgItem(id)->GetWindowRect(&r);
        page_->ScreenToClient(&r);
        return r;
    }

    int ItemValue(size_t list, int index) {
        CString text;
        List(list).GetLBText(index, text);
        return std::atoi(static_cast<LPCTSTR>(text));
    }

    // Without notifications: nothing of the page's own reacts.
    void Show(size_t list, int index) {
        List(list).SetCurSel(index);
        List(list).Invalidate();
    }

    void ShowSummary(const std::string& text) {
        page_->SetDlgItemText(facts_.summaryId, text.c_str());
    }

    COLORREF Pixel(int x, int y) {
        return kv::host::headless::ReadClientPixel(page_->GetSafeHwnd(), x, y);
    }

    Picture Shot(int width, int height) {
        kv::host::headless::PumpMessages();
        Picture picture{width, height, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.pixels.push_back(Pixel(x, y));
        return picture;
    }

    // Pixels of the rectangle that differ from the screen's, the screen
    // shifted by the offset.
    int Differences(const RECT& r, const Picture& screen, POINT offset) {
        kv::host::headless::PumpMessages();
        int differing = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const int sx = x + offset.x, sy = y + offset.y;
                differing += sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height ||
                             Pixel(x, y) != screen.At(sx, sy);
            }
        }
        return differing;
    }

    // Where the page lies in the picture cut from the screen, within a few
    // pixels of its corner: the offset at which the page's top strip, which
    // no input changes, matches best.
    POINT Align(const Picture& screen) {
        constexpr RECT strip = {8, 4, 400, 30};
        POINT best{};
        int bestDifferences = 1 << 30;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int differing = Differences(strip, screen, {dx, dy});
                if (differing < bestDifferences) {
                    best = {dx, dy};
                    bestDifferences = differing;
                }
            }
        }
        return best;
    }

private:
    const PageFacts& facts_;
    HWND holder_ = nullptr;
    std::unique_ptr<CDialog> page_;
};

}  // namespace

int main(int argc, char** argv) {
    const int pageNumber = argc >= 3 ? std::atoi(argv[1]) : 0;
    if (pageNumber < 1 || pageNumber > 4) {
        std::fprintf(stderr, "usage: kv-page-check PAGE(1-4) SCREEN.ppm [EXPECTED.ppm]\n");
        return 2;
    }
    Picture screen;
    if (!ReadPpm(argv[2], screen)) {
        std::fprintf(stderr, "kv-page-check: %s is not a binary PPM picture\n", argv[2]);
        return 2;
    }
    kv::host::headless::Install();
    kv::res::SetResourceModule(&KelvoraResources());
    CreateSkinFont();
    const std::vector<PageFacts> pages = AllPages();
    const PageFacts& facts = pages[pageNumber - 1];
    HeadlessPage page(facts);

    const POINT offset = page.Align(screen);
    Values values;
    bool ok = true;
    for (size_t i = 0; i < facts.lists.size(); ++i) {
        const RECT box = page.PlaceOf(facts.lists[i]);
        int best = -1, bestDifferences = 1 << 30;
        for (int index = 0; index < page.List(i).GetCount(); ++index) {
            page.Show(i, index);
            const int differing = page.Differences(box, screen, offset);
            if (differing < bestDifferences) {
                best = index;
                bestDifferences = differing;
            }
        }
        page.Show(i, best);
        values.push_back(page.ItemValue(i, best));
        if (bestDifferences != 0) {
            std::printf(
                "list %d: no number it offers looks like the screen (nearest %d, %d "
                "pixels differ)\n",
                facts.lists[i], values.back(), bestDifferences);
            ok = false;
        }
    }

    const std::string summary = kv::engine::FormatSummary(facts.tickets(values));
    page.ShowSummary(summary);
    const int summaryDifferences = page.Differences(page.PlaceOf(facts.summaryId), screen, offset);
    std::printf("page %d lists:", pageNumber);
    for (const int v : values)
        std::printf(" %d", v);
    std::printf("; summary %s %s\n", summaryDifferences == 0 ? "shows" : "does not show",
                summary.c_str());
    ok = ok && summaryDifferences == 0;
    if (argc >= 4) {
        WritePpm(argv[3], page.Shot(screen.width, screen.height));
    }
    return ok ? 0 : 1;
}
