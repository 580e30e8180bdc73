#pragma once

#include <QProgressBar>

namespace vellora {

// The skinned progress bar, in the section "GAUGE", without text.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);
};

}  // namespace vellora
