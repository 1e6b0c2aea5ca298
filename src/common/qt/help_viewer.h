#pragma once
// The in-program help viewer: shows the help document shipped with the
// program (a contents page and one topic per help context number), with an
// index of terms, full-text search, Back and Forward.

#include <QWidget>
#include <vector>

#include "common/help_search.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace qrv {

class Services;

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  // `settings`, when given, keeps the window's size and place between runs.
  explicit HelpViewer(Services* settings = nullptr, QWidget* parent = nullptr);
  ~HelpViewer() override;

  // Each returns false (and changes nothing) when the page does not exist.
  bool ShowContents();
  bool ShowTopic(int context);
  // A page of the help document, "900.html" or "900.html#lap-splice".
  bool ShowPage(const QString& page);

  QString currentPage() const;
  // Whether the size and place came from the settings of an earlier run.
  bool restoredPlace() const { return restoredPlace_; }

  static QString TopicUrl(int context);
  static QString ContentsUrl();

  // The topics compiled into the program (every page but the contents), as
  // the search reads them, and the index entries whose topic is among them.
  static std::vector<HelpTopicText> CompiledTopics();
  static std::vector<HelpIndexEntry> CompiledIndex();

  static constexpr const char* kPlaceSetting = "helpViewer/place";
  static constexpr int kHelpOnHelp = 1500;
  // The most characters the search box holds: a pasted page is cut there.
  static constexpr int kSearchLength = 200;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Up and Down in the index box or the search box move through the list
  // under it, as in the list itself.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ShowUrl(const QString& url);
  void Search(const QString& query);
  // The status of a search that finds nothing, with the nearest terms.
  void ShowNoHits(const QString& query);
  void FilterIndex(const QString& typed);
  void OpenSearchHit(QListWidgetItem* item);
  void OpenIndexEntry(QListWidgetItem* item);
  void FocusSearch();
  void HighlightWords();
  void SavePlace();

  Services* settings_;
  bool restoredPlace_ = false;
  QTextBrowser* browser_;
  QTabWidget* tabs_;
  QLineEdit* indexFilter_;
  QListWidget* indexList_;
  QLineEdit* searchBox_;
  QLabel* searchStatus_;
  QStringList suggestions_;  // the nearest terms offered for the search
  QListWidget* searchResults_;
  QStringList highlightWords_;  // highlighted in the next page shown from a search
};

}  // namespace qrv
