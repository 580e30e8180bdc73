/*
 * Locates program files by relative name and loads pictures and button glyphs from them. A file in
 * the current directory is preferred over the copy compiled into the resources. Each lookup first
 * registers the resources, once per process, so ":/" paths resolve whatever the order of calls.
 */
#include "platform/widgets/picture_files.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

// The resources live in a static library, so they must be pulled in by name.
static void InitAssets() {
    // Q_INIT_RESOURCE is called outside any namespace, as the macro requires.
    Q_INIT_RESOURCE(assets);
}

namespace vellora {

void RegisterBuiltInFiles() {
    // A function-local static runs the registration only once, even across threads.
    static const bool registered = [] {
        InitAssets();
        return true;
    }();
    (void)registered;
}

QString ProgramFilePath(const QString& name) {
    RegisterBuiltInFiles();
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty name or an absolute path gives an empty result, so only relative names are ever
    // found.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)) return {};
    const QFileInfo local(QDir::current(), relative);
    // isFile rejects a directory of the same name.
    if (local.isFile()) return local.filePath();
    const QString builtIn = QStringLiteral(":/") + relative;
    return QFileInfo::exists(builtIn) ? builtIn : QString();
}

std::optional<QPixmap> LoadPicture(const QString& name) {
    const QString path = ProgramFilePath(name);
    if (path.isEmpty()) return std::nullopt;
    QPixmap picture;
    if (!picture.load(path)) return std::nullopt;
    return picture;
}

std::optional<QPixmap> LoadGlyph(const QString& name) {
    const QString path = ProgramFilePath(name);
    if (path.isEmpty()) return std::nullopt;
    QImage image;
    if (!image.load(path)) return std::nullopt;
    // Only an image without alpha gets a colour key; one that already has alpha is kept as it is.
    if (!image.hasAlphaChannel() && image.height() > 0) {
        QImage withAlpha = image.convertToFormat(QImage::Format_ARGB32);
        // The key is the bottom-left pixel. Every pixel of exactly that colour becomes fully
        // transparent, wherever it lies.
        const QRgb transparent = withAlpha.pixel(0, withAlpha.height() - 1);
        for (int y = 0; y < withAlpha.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(withAlpha.scanLine(y));
            for (int x = 0; x < withAlpha.width(); ++x) {
                if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
            }
        }
        image = withAlpha;
    }
    return QPixmap::fromImage(image);
}

}  // namespace vellora
