#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vellora {

// The skinned speed button: flat, never takes the focus, shows a glyph beside
// (or instead of) its caption. A glyph larger than the button is centred and
// cut at the button's edges.
class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class GlyphSide { Left, Right };

    explicit SpeedButton(QWidget* parent = nullptr);

    const QPixmap& glyph() const { return glyph_; }
    void setGlyph(const QPixmap& glyph);
    void setGlyphSide(GlyphSide side);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph_;
    GlyphSide side_ = GlyphSide::Left;
};

}  // namespace vellora
