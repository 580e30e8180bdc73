#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/main_thread_waker.h"
#include "support/thread_suite_guard.h"

int main(int argc, char** argv) {
    // Widget tests need no display; a caller may still choose another platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // As the program's entry does: what other threads hand to the main thread
    // is served from its event loop.
    vellora::MainThreadWaker::Instance().Watch();
    ::testing::InitGoogleTest(&argc, argv);
    vellora::test::GuardThreadSuites();
    return RUN_ALL_TESTS();
}
