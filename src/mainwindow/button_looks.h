#pragma once

class QAbstractButton;

namespace vellora {

// The program's hover look for a push button: the skin section "UPDOWNBTN"
// while the pointer is over the enabled button, "SCROLLSLIDERH" again when it
// leaves. Nothing else of the button changes. Buttons without it keep
// "SCROLLSLIDERH" all the time.
void InstallHoverLook(QAbstractButton* button);

}  // namespace vellora
