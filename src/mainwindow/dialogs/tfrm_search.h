#pragma once

#include <QDialog>
#include <QPointer>

#include <cstdint>

class QCheckBox;
class QRadioButton;

namespace vellora {

class Label;
class Panel;
class PushButton;

// Asks whether to search the line automatically or manually. Any way of
// closing it, the close button included, takes the type that is checked.
class TfrmSearch : public QDialog {
    Q_OBJECT

public:
    // Checks the type SearchType holds.
    explicit TfrmSearch(QWidget* owner = nullptr);

    Panel* sPanel1 = nullptr;
    Label* lbSearchForm = nullptr;
    QRadioButton* rbAuto = nullptr;
    QRadioButton* rbManual = nullptr;
    QCheckBox* cbShowForm = nullptr;  // never visible
    Label* lbSearchHint = nullptr;
    PushButton* btOK = nullptr;

    void done(int result) override;

private:
    void TakeChoice();
};

// The search type: 0 automatic, 1 manual. The dialog starts from it and
// leaves its result in it.
extern std::uint8_t SearchType;
// The box "remember the choice" was ticked.
extern bool RememberSearchType;
// The latest search-type dialog.
extern QPointer<TfrmSearch> frmSearch;

// Where the dialog is shown from: the start of a run, or the first launch's
// language choice. Each arranges it its own way; both give it the texts of
// the language in use.
enum class SearchDialogUse { AtStart, AfterLanguageChoice };

// Caption, arrangement and texts, before the dialog is shown.
void PrepareSearchTypeDialog(TfrmSearch& dialog, SearchDialogUse use);

// Creates a new dialog into frmSearch, prepares it for that use and shows it
// modally; the choice is then in SearchType and RememberSearchType.
void AskForSearchType(QWidget* owner, SearchDialogUse use);

}  // namespace vellora
