/*
 * Plays alarm files through one QSoundEffect created on the first play, unless another AlarmSound
 * has been installed. CurrentAlarmSound returns the installed object when there is one, else the
 * static SoundOutput.
 */
#include "platform/alarm_sound.h"

#include "platform/widgets/picture_files.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace vellora {
namespace {

QUrl SoundUrl(const QString& path) {
    // A resource path such as ":/alarm.wav" becomes "qrc:/alarm.wav"; any other path becomes a
    // local-file URL.
    if (path.startsWith(QLatin1String(":/"))) return QUrl(QLatin1String("qrc") + path);
    return QUrl::fromLocalFile(path);
}

class SoundOutput final : public AlarmSound {
public:
    void Play(const QString& file) override {
        // Without an output device QSoundEffect only complains; stay quiet instead.
        if (QMediaDevices::defaultAudioOutput().isNull()) return;
        const QString path = ProgramFilePath(file);
        if (path.isEmpty()) return;
        // Owned by the application, so that it goes before the sound system does.
        if (!effect_) effect_ = new QSoundEffect(QCoreApplication::instance());
        const QUrl url = SoundUrl(path);
        // The source changes only when another file is asked for, so repeated alarms of one file
        // keep the same source and play() restarts it.
        if (effect_->source() != url) effect_->setSource(url);
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
};

SoundOutput& Output() {
    static SoundOutput output;
    return output;
}

// Not owned; nullptr means the sound output is used.
AlarmSound* installed = nullptr;

}  // namespace

AlarmSound& CurrentAlarmSound() {
    return installed != nullptr ? *installed : Output();
}

AlarmSound* SetAlarmSound(AlarmSound* sound) {
    AlarmSound* previous = installed;
    installed = sound;
    return previous;
}

}  // namespace vellora
