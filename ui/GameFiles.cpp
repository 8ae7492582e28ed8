/*
 * Saves and loads games, or the rules alone, between the main form, the settings and a file,
 * telling the user of each failure. Saving encodes everything in memory and then writes it in one
 * go. Loading reads and decodes the file, settles differences in the rules with the user, and only
 * then changes the settings and the game. Both return true only when the whole job was done, and
 * after a full game they set SavedGame to match the file.
 */
#include "ui/GameFiles.h"

#include "files/FileMessages.h"
#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "platform/Dialogs.h"
#include "platform/FileWrite.h"
#include "platform/Text.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"

using platform::Tr;

bool SaveGameFile(TRovuForm& form, const std::string& fileName, bool rulesOnly) {
  // Every way to a save ends here: a game that is over would overwrite a
  // good file with one that cannot be loaded.
  if (!rulesOnly) {
    if (const std::optional<std::string> why = Fileio::WhyNotSavable(form.Game)) {
      platform::ShowError(Tr("Fileio", why->c_str()));
      return false;
    }
  }
  // Has to come before the encoding, which reads form.Game.
  form.TakeRulesFromSettings();
  int invalid = 0;
  Fileio::Bytes bytes =
      rulesOnly ? Fileio::EncodeRulesFile(RulesOf(Settings), &invalid) : Fileio::EncodeGameFile(form.Game, &invalid);
  // The history goes behind the encoded game in the same bytes, so it is part of the one write
  // below.
  if (!rulesOnly && Settings.SaveHistory) Fileio::AppendHistory(bytes, form.GameRecord, form.Game);
  // Invalid numbers are reported once each but do not stop the save.
  for (int i = 0; i < invalid; ++i) platform::ShowError(Tr("Fileio", Fileio::InvalidNumber.c_str()));
  // The old file is replaced only by a complete new one, whichever step fails.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const platform::WriteResult written = platform::WriteFileAtomically(fileName, text); !written.Ok()) {
    platform::ShowError(Fileio::WriteFailure(fileName, written));
    return false;
  }
  // Updated only after a successful write, so a failed save leaves the earlier saved state
  // standing. A rules file does not count as saving the game.
  if (!rulesOnly) form.SavedGame = form.Game;
  return true;
}

bool LoadGameFile(TRovuForm& form, const std::string& fileName, bool rulesOnly) {
  platform::FileContents failure;
  const std::optional<Fileio::Bytes> bytes = Fileio::ReadGameFileBytes(fileName, &failure);
  if (!bytes) {
    platform::ShowError(Fileio::ReadFailure(fileName, failure));
    return false;
  }
  // Checked whole before anything is applied: a refused file changes nothing.
  const std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(*bytes, rulesOnly);
  if (!file) {
    platform::ShowError(Tr("Fileio", Fileio::NotCompatible.c_str()));
    return false;
  }
  // A working copy: if the rules are not restored, the function returns with Settings untouched.
  GameRules rules = RulesOf(Settings);
  const bool restored = Fileio::RestoreRules(
      rules, *file, rulesOnly, form.Game.GameInProgress, AskRuleMismatch, [](const std::string& warning) {
        platform::MessageBox(Tr("Fileio", warning.c_str()), Tr("Message", "Warning"), platform::MsgIcon::Warning);
      });
  if (!restored) return false;
  // Fills in the same copy, so it must run before SetRules hands the rules to Settings.
  if (rulesOnly) Fileio::RestoreCounters(rules, *file);
  SetRules(Settings, rules);
  form.TakeRulesFromSettings();
  if (!rulesOnly) {
    Fileio::RestoreGame(form.Game, *file);
    form.ShowNewGame(Fileio::ResumeHistory(form.Game, file->History));
    // Copied last, so that it matches the game as it stands after restoring and showing.
    form.SavedGame = form.Game;
  }
  return true;
}

// Serves RestoreRules as its question to the user; any answer but Yes counts as a refusal.
bool AskRuleMismatch(const std::string& question) {
  return platform::MessageBox(Tr("Fileio", question.c_str()), Tr("GameFiles", "Rule Mismatch"),
                              platform::MsgIcon::Question, platform::MsgButtons::YesNo) == platform::TModalResult::Yes;
}
