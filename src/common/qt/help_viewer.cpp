#include "common/qt/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

#include "common/services.h"

namespace qrv {

namespace {

constexpr const char* kHelpFolder = ":/help";
constexpr int kMarkedLength = 3;  // the shortest word marked beside longer ones

QString ReadResource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages of the help document, in the order of their numbers.
QStringList CompiledPages() {
  QStringList pages = QDir(kHelpFolder).entryList({"*.html"}, QDir::Files);
  QCollator numeric;
  numeric.setNumericMode(true);
  std::sort(pages.begin(), pages.end(), numeric);
  return pages;
}

// A block's text with no-break blanks and line breaks as plain blanks.
QString PlainBlockText(const QTextBlock& block) {
  QString text = block.text();
  text.replace(QChar::Nbsp, ' ').replace(QChar::LineSeparator, ' ');
  return text.trimmed();
}

HelpTopicText TopicText(const QString& page, const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  HelpTopicText topic{page.toStdString(),
                      document.metaInformation(QTextDocument::DocumentTitle).toStdString(),
                      {},
                      {}};
  // What stands before the title (the link to the contents) and the title
  // itself are not part of the text.
  bool pastTitle = false;
  QString text;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level == 1) {
      if (topic.title.empty()) topic.title = PlainBlockText(block).toStdString();
      pastTitle = true;
      continue;
    }
    if (!pastTitle) continue;
    const QString line = PlainBlockText(block);
    if (line.isEmpty()) continue;
    if (level > 1) topic.headings.push_back(line.toStdString());
    text += line + '\n';
  }
  topic.text = text.toStdString();
  return topic;
}

// A found topic in the result list: its title in bold over the passage,
// both wrapped to the width of the list. The item's text stays "title\n
// passage", as screen readers read it.
class SearchHitDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The style draws the background and the selection only; the text is
    // laid out from the item's own data, since the option's copy has its
    // line break turned into a line separator.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    QTextDocument document;
    Lay(document, index.data(Qt::DisplayRole).toString(), item.font, item.rect.width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, item.palette.color(item.state & QStyle::State_Selected
                                                                    ? QPalette::HighlightedText
                                                                    : QPalette::Text));
    painter->save();
    painter->translate(item.rect.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), item.rect.size()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto* view = qobject_cast<const QListView*>(option.widget);
    const int width = std::max(view ? view->viewport()->width() : option.rect.width(), 60);
    // A relayout asks every row: a row already laid out at this width and
    // font is not laid out again.
    constexpr qsizetype kMostKept = 1000;
    if (width != cachedWidth_ || option.font != cachedFont_ || heights_.size() > kMostKept) {
      heights_.clear();
      cachedWidth_ = width;
      cachedFont_ = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    auto height = heights_.constFind(text);
    if (height == heights_.constEnd()) {
      QTextDocument document;
      Lay(document, text, option.font, width);
      height = heights_.insert(text, static_cast<int>(std::ceil(document.size().height())));
    }
    return {width, *height};
  }

 private:
  mutable QHash<QString, int> heights_;  // the rows' heights at cachedWidth_ and cachedFont_
  mutable int cachedWidth_ = -1;
  mutable QFont cachedFont_;

  static void Lay(QTextDocument& document, const QString& text, const QFont& font, int width) {
    document.setDefaultFont(font);
    document.setDocumentMargin(3);
    document.setTextWidth(width);
    document.setHtml("<b>" + text.section('\n', 0, 0).toHtmlEscaped() + "</b><br>" +
                     text.section('\n', 1).toHtmlEscaped());
  }
};

// The search over the compiled-in help document, built once.
const HelpSearch& CompiledSearch() {
  static const HelpSearch search = [] {
    HelpSearch s;
    for (const HelpTopicText& topic : HelpViewer::CompiledTopics()) s.AddTopic(topic);
    s.AddIndexTerms(HelpViewer::CompiledIndex());
    return s;
  }();
  return search;
}

}  // namespace

std::vector<HelpTopicText> HelpViewer::CompiledTopics() {
  std::vector<HelpTopicText> topics;
  for (const QString& page : CompiledPages()) {
    if (page == "contents.html") continue;
    topics.push_back(TopicText(page, ReadResource(QString(kHelpFolder) + "/" + page)));
  }
  return topics;
}

std::vector<HelpIndexEntry> HelpViewer::CompiledIndex() {
  std::set<std::string> pages;
  for (const QString& page : CompiledPages()) pages.insert(page.toStdString());
  return IndexEntriesFor(
      ParseHelpIndex(ReadResource(QString(kHelpFolder) + "/index.txt").toStdString()), pages);
}

HelpViewer::HelpViewer(Services* settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      settings_(settings),
      browser_(new QTextBrowser(this)),
      tabs_(new QTabWidget(this)),
      indexFilter_(new QLineEdit(this)),
      indexList_(new QListWidget(this)),
      searchBox_(new QLineEdit(this)),
      searchStatus_(new QLabel(this)),
      searchResults_(new QListWidget(this)) {
  setObjectName("helpViewer");
  setWindowTitle("Quorvane Help");
  browser_->setObjectName("helpText");
  browser_->setAccessibleName("Help text");
  // Links are followed here, so that a link to a page that is not in the
  // help document leaves the page shown as it is.
  browser_->setOpenLinks(false);
  browser_->setSearchPaths({kHelpFolder});
  connect(browser_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& link) { ShowUrl(browser_->source().resolved(link).toString()); });
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { browser_->setExtraSelections({}); });

  auto* contents = new QPushButton("&Contents", this);
  contents->setObjectName("helpContents");
  auto* back = new QPushButton("&Back", this);
  back->setObjectName("helpBack");
  back->setToolTip("Back (Alt+Left)");
  auto* forward = new QPushButton("&Forward", this);
  forward->setObjectName("helpForward");
  forward->setToolTip("Forward (Alt+Right)");
  auto* close = new QPushButton("C&lose", this);
  close->setObjectName("helpClose");
  close->setToolTip("Close (Esc)");
  connect(contents, &QPushButton::clicked, this, [this] { ShowContents(); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  back->setEnabled(false);
  forward->setEnabled(false);

  // Index of terms: typing narrows the list to the terms that hold the text.
  indexFilter_->setObjectName("helpIndexFilter");
  indexFilter_->setAccessibleName("Find a term");
  indexFilter_->setPlaceholderText("Type a term");
  indexList_->setObjectName("helpIndexList");
  indexList_->setAccessibleName("Index of terms");
  for (const HelpIndexEntry& entry : CompiledIndex()) {
    auto* item = new QListWidgetItem(QString::fromStdString(entry.term), indexList_);
    item->setData(Qt::UserRole, QString::fromStdString(entry.target));
  }
  connect(indexFilter_, &QLineEdit::textChanged, this, &HelpViewer::FilterIndex);
  indexFilter_->installEventFilter(this);
  connect(indexFilter_, &QLineEdit::returnPressed, this,
          [this] { OpenIndexEntry(indexList_->currentItem()); });
  connect(indexList_, &QListWidget::itemActivated, this, &HelpViewer::OpenIndexEntry);
  connect(indexList_, &QListWidget::itemClicked, this, &HelpViewer::OpenIndexEntry);
  auto* indexPage = new QWidget(this);
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->addWidget(indexFilter_);
  indexLayout->addWidget(indexList_);

  // Search: answers at each keystroke; Enter opens the best match.
  searchBox_->setObjectName("helpSearchBox");
  searchBox_->setAccessibleName("Words to find");
  searchBox_->setPlaceholderText("Words to find");
  searchBox_->setMaxLength(kSearchLength);
  searchStatus_->setObjectName("helpSearchStatus");
  // The nearest terms offered for a search that finds nothing are links.
  searchStatus_->setTextFormat(Qt::RichText);
  searchStatus_->setWordWrap(true);
  searchStatus_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
  connect(searchStatus_, &QLabel::linkActivated, searchBox_, &QLineEdit::setText);
  searchResults_->setObjectName("helpSearchResults");
  searchResults_->setAccessibleName("Topics found");
  searchResults_->setWordWrap(true);
  searchResults_->setTextElideMode(Qt::ElideNone);
  searchResults_->setItemDelegate(new SearchHitDelegate(searchResults_));
  searchResults_->setResizeMode(QListView::Adjust);
  searchResults_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(searchBox_, &QLineEdit::textChanged, this, &HelpViewer::Search);
  searchBox_->installEventFilter(this);
  connect(searchBox_, &QLineEdit::returnPressed, this, [this] {
    // Nothing found: Enter takes the nearest terms offered.
    if (searchResults_->count() == 0 && !suggestions_.isEmpty()) {
      searchBox_->setText(suggestions_.front());
      return;
    }
    OpenSearchHit(searchResults_->currentItem() ? searchResults_->currentItem()
                                                : searchResults_->item(0));
  });
  connect(searchResults_, &QListWidget::itemActivated, this, &HelpViewer::OpenSearchHit);
  connect(searchResults_, &QListWidget::itemClicked, this, &HelpViewer::OpenSearchHit);
  auto* searchPage = new QWidget(this);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(searchBox_);
  searchLayout->addWidget(searchStatus_);
  searchLayout->addWidget(searchResults_);

  tabs_->setObjectName("helpTabs");
  tabs_->addTab(indexPage, "&Index");
  tabs_->addTab(searchPage, "&Search");

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({270, 630});

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter);

  auto shortcut = [this](const QKeySequence& keys, auto slot) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
  };
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { browser_->backward(); });
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { browser_->forward(); });
  shortcut(QKeySequence(Qt::Key_Escape), [this] { this->close(); });
  shortcut(QKeySequence::Find, [this] { FocusSearch(); });
  shortcut(QKeySequence(Qt::Key_F1), [this] { ShowTopic(kHelpOnHelp); });

  // The tab bar stands in for the tab widget in the focus chain.
  QWidget* tabBar = tabs_->focusProxy() ? tabs_->focusProxy() : tabs_;
  const QList<QWidget*> order{contents,     back,       forward,    close,          tabBar,
                              indexFilter_, indexList_, searchBox_, searchResults_, browser_};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  browser_->setFocus();

  resize(900, 620);
  if (settings_) {
    if (const auto place = settings_->ReadSetting(kPlaceSetting)) {
      restoredPlace_ = restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*place)));
    }
  }
}

HelpViewer::~HelpViewer() {
  if (isVisible()) SavePlace();
}

void HelpViewer::closeEvent(QCloseEvent* event) {
  SavePlace();
  QWidget::closeEvent(event);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  QListWidget* list = watched == indexFilter_ ? indexList_
                      : watched == searchBox_ ? searchResults_
                                              : nullptr;
  if (!list || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Down && key != Qt::Key_Up) return QWidget::eventFilter(watched, event);
  const int step = key == Qt::Key_Down ? 1 : -1;
  // The next shown row, or the first when none is current; the current row
  // stays at either end.
  int row = list->currentItem() && !list->currentItem()->isHidden() ? list->currentRow() + step : 0;
  while (row >= 0 && row < list->count() && list->item(row)->isHidden()) row += step;
  if (row >= 0 && row < list->count()) {
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
  }
  return true;
}

void HelpViewer::SavePlace() {
  if (settings_) settings_->WriteSetting(kPlaceSetting, saveGeometry().toBase64().toStdString());
}

QString HelpViewer::TopicUrl(int context) { return QString("qrc:/help/%1.html").arg(context); }
QString HelpViewer::ContentsUrl() { return "qrc:/help/contents.html"; }

bool HelpViewer::ShowContents() { return ShowUrl(ContentsUrl()); }
bool HelpViewer::ShowTopic(int context) { return ShowUrl(TopicUrl(context)); }
bool HelpViewer::ShowPage(const QString& page) { return ShowUrl("qrc:/help/" + page); }

QString HelpViewer::currentPage() const { return browser_->source().toString(); }

bool HelpViewer::ShowUrl(const QString& url) {
  const QUrl target(url);
  if (target.scheme() != "qrc" || !QFile::exists(":" + target.path())) return false;
  browser_->setSource(target);
  return true;
}

void HelpViewer::Search(const QString& query) {
  suggestions_.clear();
  const std::vector<HelpSearchHit> hits = CompiledSearch().Find(query.toStdString());
  const auto text = [&](std::size_t h) {
    return QString::fromStdString(hits[h].title) + "\n" + QString::fromStdString(hits[h].passage);
  };
  const auto same = [&](int row, std::size_t h) {
    const QListWidgetItem* item = searchResults_->item(row);
    return item->text() == text(h) &&
           item->data(Qt::UserRole).toString() == QString::fromStdString(hits[h].page);
  };
  // Only the rows between the unchanged first and last hits are replaced, so
  // that a keystroke lays out and paints what it changed.
  const int shown = searchResults_->count();
  const int wanted = static_cast<int>(hits.size());
  int head = 0;
  while (head < shown && head < wanted && same(head, head)) ++head;
  int tail = 0;
  while (tail < shown - head && tail < wanted - head &&
         same(shown - 1 - tail, static_cast<std::size_t>(wanted - 1 - tail))) {
    ++tail;
  }
  if (head == 0 && tail == 0) {
    searchResults_->clear();
  } else if (head < shown - tail) {
    searchResults_->setCurrentRow(-1);
    searchResults_->model()->removeRows(head, shown - tail - head);
  }
  for (int row = head; row < wanted - tail; ++row) {
    auto* item = new QListWidgetItem(text(static_cast<std::size_t>(row)));
    item->setData(Qt::UserRole, QString::fromStdString(hits[row].page));
    searchResults_->insertItem(row, item);
  }
  if (!hits.empty()) searchResults_->setCurrentRow(0);
  if (query.trimmed().isEmpty()) {
    searchStatus_->clear();
  } else if (hits.empty()) {
    ShowNoHits(query);
  } else {
    searchStatus_->setText(hits.size() == 1 ? "1 topic found"
                                            : QString("%1 topics found").arg(hits.size()));
  }
}

void HelpViewer::ShowNoHits(const QString& query) {
  QString text = QStringLiteral("No topic holds all these words.");
  for (const std::string& suggestion : CompiledSearch().Suggestions(query.toStdString())) {
    suggestions_ << QString::fromStdString(suggestion);
  }
  if (!suggestions_.isEmpty()) {
    QStringList links;
    for (const QString& suggestion : suggestions_) {
      links << QString("<a href=\"%1\">%1</a>").arg(suggestion.toHtmlEscaped());
    }
    text += " Nearest terms: " + links.join(", ") + ".";
  }
  searchStatus_->setText(text);
}

void HelpViewer::FilterIndex(const QString& typed) {
  const QString text = typed.trimmed();
  QListWidgetItem* first = nullptr;
  for (int row = 0; row < indexList_->count(); ++row) {
    QListWidgetItem* item = indexList_->item(row);
    const bool shown = item->text().contains(text, Qt::CaseInsensitive);
    item->setHidden(!shown);
    if (shown && !first) first = item;
  }
  indexList_->setCurrentItem(first);
}

void HelpViewer::OpenSearchHit(QListWidgetItem* item) {
  if (!item) return;
  highlightWords_.clear();
  // Short words ("of", "a") are marked only when nothing longer was typed:
  // marked everywhere, they would hide the words looked for.
  const std::vector<std::string> words = HelpWords(searchBox_->text().toStdString());
  const bool anyLong = std::any_of(words.begin(), words.end(), [](const std::string& w) {
    return QString::fromStdString(w).size() >= kMarkedLength;
  });
  for (const std::string& word : words) {
    const QString text = QString::fromStdString(word);
    if (!anyLong || text.size() >= kMarkedLength)
      highlightWords_ << QRegularExpression::escape(text);
  }
  if (ShowPage(item->data(Qt::UserRole).toString())) HighlightWords();
}

void HelpViewer::OpenIndexEntry(QListWidgetItem* item) {
  if (item && !item->isHidden()) ShowPage(item->data(Qt::UserRole).toString());
}

void HelpViewer::FocusSearch() {
  tabs_->setCurrentIndex(1);
  searchBox_->setFocus(Qt::ShortcutFocusReason);
  searchBox_->selectAll();
}

// Marks every word that begins with a searched word, and scrolls to the first.
void HelpViewer::HighlightWords() {
  if (highlightWords_.isEmpty()) return;
  const QRegularExpression words(
      "\\b(?:" + highlightWords_.join('|') + ")\\w*",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  QList<QTextEdit::ExtraSelection> marks;
  QTextCharFormat mark;
  mark.setBackground(QColor(255, 225, 90));
  mark.setForeground(Qt::black);
  QTextDocument* document = browser_->document();
  for (QTextCursor found = document->find(words); !found.isNull();
       found = document->find(words, found)) {
    marks.append({found, mark});
  }
  browser_->setExtraSelections(marks);
  if (!marks.isEmpty()) {
    QTextCursor first(document);
    first.setPosition(marks.front().cursor.selectionStart());
    browser_->setTextCursor(first);
    // The first hit a few lines below the top of the view, with what leads
    // up to it, rather than on the bottom line.
    QScrollBar* scroll = browser_->verticalScrollBar();
    scroll->setValue(scroll->value() + browser_->cursorRect(first).top() -
                     browser_->viewport()->height() / 5);
  }
  highlightWords_.clear();
}

}  // namespace qrv
