#include "platform/restarter.h"
#include "support/scoped_environment.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellora {
namespace {

// What the started program found: a script that writes its environment into
// its current folder once it runs.
TEST(StartDetached, TheNewProcessGetsTheHandedOnVariablesInTheSameFolder) {
    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString script = folder.filePath("program");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nenv > environment.tmp && mv environment.tmp environment\n");
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    test::ScopedEnvironment environment;
    environment.Set("VELLORA_TEST_INHERITED", "from the parent");
    QProcessEnvironment handedOn;
    handedOn.insert("VELLORA_TEST_HANDED_ON", "to this one only");

    ASSERT_TRUE(StartDetached(script, handedOn));

    QFile written(folder.filePath("environment"));
    // The script runs in a process of its own; nothing of this one's events
    // brings it about.
    const bool ran = WaitUntil([&] { return written.exists(); }, WhileWaiting::ServeNothing);
    QDir::setCurrent(previousFolder);
    ASSERT_TRUE(ran) << "the program never ran";
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArrayList lines = written.readAll().split('\n');
    EXPECT_TRUE(lines.contains("VELLORA_TEST_HANDED_ON=to this one only"));
    EXPECT_TRUE(lines.contains("VELLORA_TEST_INHERITED=from the parent"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("VELLORA_TEST_HANDED_ON"));
}

}  // namespace
}  // namespace vellora
