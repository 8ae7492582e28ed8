/*
 * Checks that Fill puts arguments in place of %1, %2 and so on in one pass, and that Tr falls back
 * to the source text when no translation is installed.
 */
#include "platform/Text.h"
#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>

namespace {

struct FillCase {
  const char* Text;
  // Does not own its strings: the array behind it lives as long as the cases array only because
  // each case is braced in place there.
  std::initializer_list<std::string_view> Args;
  const char* Filled;
};

TEST(Text, FillPutsEachArgumentWhereItsNumberStands) {
  const FillCase cases[] = {
      {"A %1 cannot reach that square.", {"6"}, "A 6 cannot reach that square."},
      {"from %1 to %2", {"3", "9"}, "from 3 to 9"},
      {"%2 before %1", {"3", "9"}, "9 before 3"},                // a translation may reorder
      {"%1 and %1", {"x"}, "x and x"},                           // and repeat
      {"%1", {"%2"}, "%2"},                                      // an argument is not filled again
      {"100% sure, %3 left", {"a", "b"}, "100% sure, %3 left"},  // no such argument: kept
      {"ends in %", {"a"}, "ends in %"},
  };
  for (const FillCase& c : cases) EXPECT_EQ(platform::Fill(c.Text, c.Args), c.Filled) << c.Text;
}

TEST(Text, WithoutATranslationEveryTextIsItsEnglishSource) {
  // False means nothing was installed, which the lookups below depend on.
  EXPECT_FALSE(platform::InstallTranslations(QLocale(QLocale::Japanese)));
  EXPECT_FALSE(platform::InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
  EXPECT_EQ(platform::Tr("MainWindow", "&Game"), "&Game");
  EXPECT_EQ(platform::Tr("NoSuchContext", "Anything at all"), "Anything at all");
}

}  // namespace
