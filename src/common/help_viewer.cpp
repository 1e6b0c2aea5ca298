/*
 * Shows help pages from the program's compiled-in resources in a window of its own, with buttons
 * for the contents page, going back and closing. ShowContents and ShowTopic build a URL and pass
 * it to ShowPage, which loads it only when the page exists. Links inside a page are followed by
 * the browser itself, whose history drives the Back button.
 */
#include "common/help_viewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qrv {

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("helpViewer");
  setWindowTitle("Quorvane Help");
  browser_->setObjectName("helpText");
  browser_->setAccessibleName("Help text");
  browser_->setOpenLinks(true);
  browser_->setSearchPaths({":/help"});

  auto* contents = new QPushButton("&Contents", this);
  contents->setObjectName("helpContents");
  auto* back = new QPushButton("&Back", this);
  back->setObjectName("helpBack");
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("helpClose");
  connect(contents, &QPushButton::clicked, this, [this] { ShowContents(); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // backwardAvailable reports later changes only, so the starting state is set by hand: no page
  // has been shown yet.
  back->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(640, 560);
}

QString HelpViewer::TopicUrl(int context) { return QString("qrc:/help/%1.html").arg(context); }
QString HelpViewer::ContentsUrl() { return "qrc:/help/contents.html"; }

bool HelpViewer::ShowContents() { return ShowPage(ContentsUrl()); }
bool HelpViewer::ShowTopic(int context) { return ShowPage(TopicUrl(context)); }

QString HelpViewer::currentPage() const { return browser_->source().toString(); }

bool HelpViewer::ShowPage(const QString& url) {
  // QFile knows resource paths but not qrc URLs, so "qrc:/help/12.html" is tested as
  // ":/help/12.html".
  if (!QFile::exists(QUrl(url).toString().replace("qrc:", ":"))) return false;
  browser_->setSource(QUrl(url));
  return true;
}

}  // namespace qrv
