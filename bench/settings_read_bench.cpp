// Reading the five settings from an oversized "Settings.ini" (50 MB of
// comments and keys): one reading of the file for all five. Target: under
// 10 s on a slow machine, where reading it once per key took four times as
// long.

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "mainwindow/settings_file.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        const QByteArray block = "; padding padding padding\nKey=Value\n";
        file.write("[General]\nLanguage=0\n[Junk]\n");
        for (qint64 written = 0; written < 50LL * 1024 * 1024; written += block.size()) file.write(block);
        file.write("[COM]\nNumber=7\n");
    }
    const auto start = std::chrono::steady_clock::now();
    const vellora::StoredSettings stored = vellora::SettingsFile(path).ReadAll();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("settings_read_bench: 5 keys from 50 MB in %.2f s (COM %d)\n", seconds, stored.comNumber);
    return seconds < 10.0 && stored.comNumber == 7 ? 0 : 1;
}
