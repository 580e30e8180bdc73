#pragma once

#include "platform/link_opener.h"

#include <QUrl>

#include <vector>

namespace vellora {

// Keeps every address handed to the desktop instead of opening it; says the
// desktop took it unless told otherwise. Installed for its lifetime.
class RecordingLinkOpener final : public LinkOpener {
public:
    RecordingLinkOpener() : previous_(SetLinkOpener(this)) {}
    ~RecordingLinkOpener() override { SetLinkOpener(previous_); }
    RecordingLinkOpener(const RecordingLinkOpener&) = delete;
    RecordingLinkOpener& operator=(const RecordingLinkOpener&) = delete;

    bool Open(const QUrl& address) override {
        opened.push_back(address);
        return desktopTakesIt;
    }

    std::vector<QUrl> opened;
    bool desktopTakesIt = true;

private:
    LinkOpener* previous_;
};

}  // namespace vellora
