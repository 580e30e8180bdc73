#include "platform/skin/skin.h"
#include "screens/screen_tour.h"
#include "support/thread_suite_guard.h"

#include <QApplication>
#include <gtest/gtest.h>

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
