// A cap on the memory of this program's page processes that no page can
// outrun. WebKit's own memory-pressure handling runs on the page's main
// thread, so a script that allocates in one endless loop never gives it a
// turn; this watch looks at the processes from outside, a few times a second,
// and ends any page process that has grown past the cap.
#pragma once

#include <glib.h>

namespace kv::web::gtk {

class PageProcessWatch {
public:
    static constexpr long kLimitMb = 1024;

    PageProcessWatch() = default;
    ~PageProcessWatch() { Stop(); }
    PageProcessWatch(const PageProcessWatch&) = delete;
    PageProcessWatch& operator=(const PageProcessWatch&) = delete;

    void Start();
    void Stop();

private:
    static gboolean OnTick(gpointer self);
    guint source_ = 0;
};

}  // namespace kv::web::gtk
