#include "platform/skin/skin.h"
#include "screens/screen_tour.h"
#include "support/thread_suite_guard.h"

#include <QApplication>
#include <gtest/gtest.h>

// Read by ThreadSanitizer before main, in its builds alone. Qt, which is not
// built for it, splits the painting of a window as large as the tour's among
// the worker threads of its own pool and hands the parts and the pool's tasks
// over under locks ThreadSanitizer cannot see. It takes the C library calls
// around that hand-over for races: the painting library's copies and
// allocations, Qt Core's pool growing its queue and freeing a task on another
// thread than the one that made it, glib (which runs the event loops of Qt's
// threads) freeing memory a pool thread used last. So the C library calls
// (memcpy, malloc, free, new, delete...) made from inside these three
// libraries go unwatched here, on any thread: memory our threads share that
// Qt fills, copies or frees for them -- a QString that Qt Core code appends
// to or drops on one thread while another reads it -- gives no report.
// Our own code stays watched, its own C library calls included (a memcpy of
// ours, a QString whose last copy our code drops), and so do the other
// libraries.
//
// Not ignore_noninstrumented_modules=1: with this compiler ThreadSanitizer
// takes no module for instrumented, ours included, so that option leaves
// every C library call of the whole program unwatched. The other test
// programs paint too little to need any of this, and keep the full watch.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libglib-2.0.so.0\n";
}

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
