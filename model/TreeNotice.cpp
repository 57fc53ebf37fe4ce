#include "model/TreeNotice.h"

#include <algorithm>
#include <vector>

struct TTreeNotices {
    // Non-owning. A watch destroyed while notices go out leaves a hole, so that
    // the walk in progress neither skips nor repeats a watch; holes are
    // closed once the outermost notice is done.
    static std::vector<TTreeWatch*>& Watches() {
        static std::vector<TTreeWatch*> watches;
        return watches;
    }
    static int& Depth() {
        static int depth = 0;
        return depth;
    }

    template <class Handler, class... Args>
    static void Send(Handler TTreeWatch::THandlers::*Member, const Args&... Arguments) {
        std::vector<TTreeWatch*>& watches = Watches();
        ++Depth();
        // Watches made by a handler are not told of a notice that began before them.
        const std::size_t count = watches.size();
        for (std::size_t i = 0; i < count; ++i)
            if (TTreeWatch* w = watches[i]; w && w->Handlers.*Member) {
                // A copy, since the handler may destroy its own watch.
                const Handler handler = w->Handlers.*Member;
                handler(Arguments...);
            }
        if (--Depth() == 0)
            watches.erase(std::remove(watches.begin(), watches.end(), nullptr), watches.end());
    }
};

TTreeWatch::TTreeWatch(THandlers Handlers) : Handlers(std::move(Handlers)) {
    TTreeNotices::Watches().push_back(this);
}

TTreeWatch::~TTreeWatch() {
    std::vector<TTreeWatch*>& watches = TTreeNotices::Watches();
    auto it = std::find(watches.begin(), watches.end(), this);
    if (it == watches.end())
        return;
    if (TTreeNotices::Depth() > 0)
        *it = nullptr;
    else
        watches.erase(it);
}

void NotifyRecordGoing(const TRecord& Record) {
    TTreeNotices::Send(&TTreeWatch::THandlers::RecordGoing, Record);
}

void NotifyTreeGoing() {
    TTreeNotices::Send(&TTreeWatch::THandlers::TreeGoing);
}

void NotifyTreeChanging() {
    TTreeNotices::Send(&TTreeWatch::THandlers::TreeChanging);
}
