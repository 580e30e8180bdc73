#include "mainwindow/startup_fixture.h"

#include "mainwindow/settings_file.h"
#include "platform/widgets/control.h"
#include "support/mouse_input.h"
#include "support/scoped_environment.h"

#include <sys/stat.h>

namespace vellora::startup_test {
namespace {

class RepeatSearchTest : public StartupTest {
protected:
    // A search that found nothing, with the repeat button up.
    TfrmMain& NothingFound() {
        TfrmMain& form = StartForAutomaticSearch();
        SearchToTheEnd();
        EXPECT_TRUE(IsVisibleFlag(form.btReSearch));
        return form;
    }

    CountingRestarter restarter;
};

TEST_F(RepeatSearchTest, LeavesTheFlagForTheNewInstanceAndClosesOnceItRuns) {
    TfrmMain& form = NothingFound();

    form.btReSearch->click();

    EXPECT_EQ(restarter.starts, 1);
    EXPECT_EQ(SettingsFile(SettingsPath()).Read(SettingKey::ReSearch), 1);
    EXPECT_EQ(PollThread, nullptr);  // the window's close handler ran
    EXPECT_TRUE(restarter.lastHandedOn.isEmpty());
}

// The start took the update password out of the environment that every
// started program inherits; the new instance alone gets it back.
TEST_F(RepeatSearchTest, HandsTheUpdatePasswordToTheNewInstance) {
    test::ScopedEnvironment environment;
    environment.Set(kUpdatePasswordVariable, QStringLiteral("QWRTZPhjkmns73"));
    TfrmMain& form = NothingFound();
    EXPECT_FALSE(qEnvironmentVariableIsSet(kUpdatePasswordVariable));

    test::ClickOn(form.btReSearch);

    EXPECT_EQ(restarter.starts, 1);
    EXPECT_EQ(restarter.lastHandedOn.keys(), QStringList{QString::fromLatin1(kUpdatePasswordVariable)});
    EXPECT_EQ(restarter.lastHandedOn.value(QString::fromLatin1(kUpdatePasswordVariable)),
              QStringLiteral("QWRTZPhjkmns73"));
}

TEST_F(RepeatSearchTest, KeepsTheWindowWhenTheNewInstanceDoesNotStart) {
    restarter.succeeds = false;
    TfrmMain& form = NothingFound();

    form.btReSearch->click();

    EXPECT_EQ(restarter.starts, 1);
    EXPECT_EQ(SettingsFile(SettingsPath()).Read(SettingKey::ReSearch), 0);
    EXPECT_NE(PollThread, nullptr);
}

TEST_F(RepeatSearchTest, StartsNothingWhenTheFlagCannotBeWritten) {
    TfrmMain& form = NothingFound();
    // No write bit: not even root may rewrite it.
    ASSERT_EQ(::chmod(SettingsPath().toLocal8Bit().constData(), 0444), 0);

    form.btReSearch->click();
    form.btReSearch->click();

    EXPECT_EQ(restarter.starts, 0);
    EXPECT_EQ(messages.Messages(), QStringList{"Unable to write to " + SettingsPath()});
    EXPECT_NE(PollThread, nullptr) << "the window stays";
    EXPECT_EQ(SettingsFile(SettingsPath()).Read(SettingKey::ReSearch), 0);
}

}  // namespace
}  // namespace vellora::startup_test
