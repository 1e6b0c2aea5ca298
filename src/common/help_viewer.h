#pragma once
// The in-program help viewer: shows the help document shipped with the
// program (a contents page and one topic per help context number).

#include <QWidget>

class QTextBrowser;

namespace qrv {

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Each returns false (and changes nothing) when the page does not exist.
  bool ShowContents();
  bool ShowTopic(int context);

  QString currentPage() const;

  static QString TopicUrl(int context);
  static QString ContentsUrl();

 private:
  bool ShowPage(const QString& url);
  QTextBrowser* browser_;
};

}  // namespace qrv
