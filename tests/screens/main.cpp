#include "platform/skin/skin.h"
#include "screens/screen_tour.h"
#include "support/thread_suite_guard.h"

#include <QApplication>
#include <gtest/gtest.h>

// Read by ThreadSanitizer before main, in its builds alone. Qt, which is not
// built for it, splits the painting of a window as large as the tour's among
// worker threads of its own and hands the parts over in ways ThreadSanitizer
// cannot see: it would take the C library calls made from Qt's code (copies,
// allocations) for races. Those calls are left unwatched here; every access
// of our own code is still watched. The other test programs paint too little
// to need it, and keep the full watch.
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }

int main(int argc, char** argv) {
    std::vector<char*> arguments = vellora::screens::WithFullHdScreen(argc, argv);
    int count = static_cast<int>(arguments.size()) - 1;
    QApplication app(count, arguments.data());
    // The program's own look: the skin decides the room a control leaves its text.
    vellora::ApplySkin(app);
    ::testing::InitGoogleTest(&argc, argv);
    vellora::test::GuardThreadSuites();
    return RUN_ALL_TESTS();
}
