#pragma once
// Small helpers for the controls every tool window uses.

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <functional>
#include <string>

#include "common/drawing.h"
#include "common/list_state.h"

class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QListWidget;
class QPalette;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qrv {

// Installs the accessible interface of the value boxes (their text read as
// their name, read-only): once, after the QApplication is made.
void InstallAccessibility();

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// Keeps a designed window's colours as designed whatever the desktop's
// palette: under a dark application palette the window takes a light one of
// its own (the style's standard palette), so that its designed colours (white
// value boxes, dark red notes, red captions, the grey main menu) keep their
// contrast; under a light palette it follows the application's. It follows
// later changes of the application's palette too.
void UseDesignedPalette(QWidget* window);
// Whether a palette is dark: its text lighter than its background.
bool IsDarkPalette(const QPalette& palette);

// Gives a window's client area the small dialog font (8 points, a narrow
// sans-serif face) that the twips layouts are drawn for.
void UseDialogFont(QWidget* client);

// A value box: a white bordered label showing a result. Its text is its
// accessible name; `description` (the caption beside it) is its accessible
// description.
QLabel* MakeValueBox(QWidget* parent, const QString& objectName, const QString& description);

// A plain caption label.
QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text);

// A command button; `onClick` (may be empty) runs when it is pressed by mouse,
// Space or (in a tool window) Enter.
QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        std::function<void()> onClick = {});

// An option button; `onSelect` runs when it becomes the selected one, however
// that happens (mouse, keyboard, an assistive tool), and on every click on it
// while it is already selected; not when it is cleared, nor when CheckQuietly
// selects it.
QRadioButton* MakeOption(QWidget* parent, const QString& objectName, const QString& caption,
                         std::function<void()> onSelect);

// A text box whose accessible name is the caption of the label beside it.
QLineEdit* MakeTextBox(QWidget* parent, const QString& objectName, const QString& caption,
                       QLabel* label = nullptr);

void SetCaptionColour(QAbstractButton* button, Rgb colour);
// Checks an option button without emitting its signals (its click action
// does not run); the options it clears in its group do emit theirs.
void CheckQuietly(QAbstractButton* option);
void SetText(QLabel* label, const std::string& text);
// Shows a result in a value box so that no digit is hidden: in a smaller font
// when the text is too wide for the box (down to 6 points); a number that does
// not fit even then is shown with fewer mantissa digits, keeping its exponent
// (" 6.2137E-07"), and other text is cut with "…". The tooltip always holds
// the full text.
void ShowResult(QLabel* box, const std::string& text);
// Sets a text box's text without emitting its change signal.
void SetTextQuietly(QLineEdit* box, const std::string& text);
// Marks a text box whose text is not wholly a number: a small mark at its
// right end, and `note` ("read as 1", or a refusal) as its tooltip and
// accessible description. An empty note takes the mark away. ReadAsNote
// (common/number_entry.h) gives the note of a box that reads its leading
// number.
void MarkNumberBox(QLineEdit* box, const std::string& note);
// Makes a text box that reads its leading number say how it reads its text:
// from now on every change of the text (typed, or set by SetTextQuietly)
// marks the box with ReadAsNote. ToolWindow::AddLabelledTextBox gives every
// box it makes this.
void ShowNumberReading(QLineEdit* box);

// A 3-D panel or frame: a captioned group frame named by its own caption, or
// by `accessibleName` when that is given (an uncaptioned panel needs one).
// Named explicitly: Qt would name a panel inside a panel after the outer
// one's caption.
QGroupBox* MakeNamedPanel(QWidget* parent, const QString& objectName, const QString& caption,
                          const QString& accessibleName = {});

// A captioned 3-D panel: a group frame whose caption wraps, centred, across
// its top, above the controls it holds. Screen readers see a group named by
// the caption.
class Panel3D : public QGroupBox {
  Q_OBJECT

 public:
  Panel3D(QWidget* parent, const QString& objectName, const QString& caption);

  QString caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// A list box named `accessibleName` (`heading`, when given, is the label above
// it and leads to it). `onPick` (may be empty) gets the position of the entry
// the user picks: by mouse or keyboard, including a click on the entry already
// selected; a list merely taking the focus picks nothing, and selections made
// by the program (ShowList) do not call it. Ctrl+click or Ctrl+Space cannot
// leave the list with nothing selected: the entry stays selected.
QListWidget* MakeList(QWidget* parent, const QString& objectName, const QString& accessibleName,
                      std::function<void(int)> onPick, QLabel* heading = nullptr);

// Adds an entry at the end of a list. An empty or blank entry is read aloud
// as "blank", not as nothing; what is shown stays as it is.
void AddEntry(QListWidget* list, const QString& text);

// Makes a list widget show a ListState (entries and selection) without
// emitting selection signals; entries are rebuilt (AddEntry) only when they
// differ.
void ShowList(QListWidget* list, const ListState& state);

// Copy to the clipboard (through the Services of the tool window around the
// widget). A list: Ctrl+C and "Copy" in its context menu copy the selected
// entry as shown, "Copy All" every entry, one per line. When every entry that
// is not blank reads "label = value", Copy All gives label TAB value per line,
// so that it pastes into a spreadsheet as two columns. MakeList gives every
// list this; it reads what the view shows, through its model.
void AddCopy(QAbstractItemView* list);
// Makes a list's Copy All copy its lines as they are, never as columns.
void CopyAsLines(QAbstractItemView* list);
// A value box: a click gives it the focus; Ctrl+C and "Copy" in its context
// menu copy its whole text without the blanks around it. MakeValueBox gives
// every value box this.
void AddCopy(QLabel* valueBox);

// What Copy All puts on the clipboard for these entries.
QString CopyAllText(const QStringList& entries, bool columnsAllowed);

}  // namespace qrv
