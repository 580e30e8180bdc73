#include "screens/picture_folder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace vellora::screens {
namespace {

// The tool is given a folder relative to where it starts; every program run
// of the tour then works in a folder of its own, and the pictures still go
// where the tool was told.
TEST(PictureFolder, ARelativeFolderIsTheOneTheToolWasStartedIn) {
    QTemporaryDir project;
    const QString started = QDir::currentPath();
    QDir::setCurrent(project.path());
    const PictureFolder folder(QStringLiteral("screenshots"));
    std::optional<QString> saved;
    {
        const ProgramRun run(VelloraBranding(), 3, kNormalWindow, LineSetup::NoDetector, StartSetup::Automatic);
        ASSERT_NE(QDir::currentPath(), project.path());
        QWidget window;
        window.resize(40, 30);
        saved = folder.Save(window, QStringLiteral("main_one"), 3, kMaximizedWindow, VelloraBranding());
    }
    QDir::setCurrent(started);

    ASSERT_TRUE(saved.has_value());
    const QString expected = project.filePath(QStringLiteral("screenshots/main_one_french_maximized_vellora.png"));
    EXPECT_EQ(*saved, expected);
    EXPECT_TRUE(QFileInfo(expected).isFile());
}

}  // namespace
}  // namespace vellora::screens
