/*
 * Checks how list entries are shown and how they are read aloud. An entry that is empty or holds
 * nothing but blanks and tabs is spoken as "blank", while its visible text stays as it is. The
 * same holds for a list filled in one go from a ListState and for lines added one at a time.
 */
#include "common/widgets.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QWidget>

#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::Entries;
using test::SpokenEntry;

TEST(ShowList, BlankEntriesAreReadAsBlankAndShownAsTheyAre) {
  const struct {
    const char* name;
    std::string entry;
    QString spoken;
  } cases[] = {
      {"empty", "", "blank"},
      {"one blank", " ", "blank"},
      {"blanks and a tab", "  \t", "blank"},
      {"text", "#3", "#3"},
      {"text between blanks", " W8 ", " W8 "},
  };
  QWidget parent;
  auto* list = new QListWidget(&parent);
  ListState state;
  for (const auto& c : cases) state.entries.push_back(c.entry);
  ShowList(list, state);
  // The row number indexes the cases too, because the entries were added in the same order.
  for (int row = 0; row < list->count(); ++row) {
    EXPECT_EQ(SpokenEntry(list, row), cases[row].spoken) << cases[row].name;
    EXPECT_EQ(list->item(row)->text().toStdString(), cases[row].entry) << cases[row].name;
  }
}

TEST(ShowList, ARefillSpeaksTheNewEntries) {
  QWidget parent;
  auto* list = new QListWidget(&parent);
  ShowList(list, ListState{{"", "Granite"}, -1});
  // Blank and text change places between the two fills, so spoken text left over from the first
  // fill would show up in either row. The selection goes from -1, none, to row 1.
  ShowList(list, ListState{{"Ceilings", ""}, 1});
  EXPECT_EQ(Entries(list), (QStringList{"Ceilings", ""}));
  EXPECT_EQ(SpokenEntry(list, 0), "Ceilings");
  EXPECT_EQ(SpokenEntry(list, 1), "blank");
  EXPECT_EQ(list->currentRow(), 1);
}

TEST(AddEntry, AnEmptyLineAtTheEndIsReadAsBlank) {
  QWidget parent;
  auto* list = new QListWidget(&parent);
  for (const char* line : {"10 ft of Aluminum", "", "e = 0.001280"}) AddEntry(list, line);
  EXPECT_EQ(Entries(list), (QStringList{"10 ft of Aluminum", "", "e = 0.001280"}));
  EXPECT_EQ(SpokenEntry(list, 0), "10 ft of Aluminum");
  EXPECT_EQ(SpokenEntry(list, 1), "blank");
  EXPECT_EQ(SpokenEntry(list, 2), "e = 0.001280");
}

}  // namespace
}  // namespace qrv
