#pragma once

#include <QString>

namespace vellora {

// Where the alarm sound goes. The program plays it through the sound output;
// tests install a recorder instead.
class AlarmSound {
public:
    virtual ~AlarmSound() = default;
    // Starts the sound file playing and returns at once; a sound still playing
    // starts over. `file` is named relative to the current directory, with the
    // built-in copy where the directory has none. Silent where the machine has
    // no sound output or the file cannot be played. Main thread only.
    virtual void Play(const QString& file) = 0;
};

// The alarm sound in use: the sound output unless another one is installed.
AlarmSound& CurrentAlarmSound();

// Installs `sound` (not owned; it must outlive its installation) and returns
// the one it replaces. nullptr restores the sound output.
AlarmSound* SetAlarmSound(AlarmSound* sound);

}  // namespace vellora
