// The players' statistics, kept in the data folder across games and shown in
// the Statistics window.
#include "ui/MainUnit.h"

#include "dialogs/StatisticsDialog.h"
#include "files/FileMessages.h"
#include "files/StatisticsFile.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "play/Statistics.h"

namespace {

std::string StatisticsFile(bool makeFolder = false) { return PlayerDataFolder(makeFolder) + "Statistics.json"; }

}  // namespace

void TRovuForm::CountFinishedGame() {
  Statistics::Seats seats;
  for (size_t c = 0; c < 4; ++c) {
    seats.Names[c] = Settings.PlayerNames[c];
    seats.Skills[c] = Settings.Skills[c];
    seats.Expert[c] = Settings.Expert[c] != 0;
  }
  const std::optional<Statistics::GameTally> tally = Statistics::CountGame(GameRecord, Game, seats);
  if (!tally) return;
  const std::string file = StatisticsFile(true);
  Fileio::LoadedStatistics kept = Fileio::LoadStatistics(file);
  // A file that cannot be read is left for the player to see (the Statistics window says so) rather than replaced.
  if (kept.Status != Fileio::StatisticsStatus::Ok && kept.Status != Fileio::StatisticsStatus::Missing) return;
  Statistics::Add(kept.Record, *tally);
  const platform::WriteResult written = Fileio::SaveStatistics(file, kept.Record);
  if (!written.Ok()) platform::ShowError(Fileio::UnableToWrite(file, written));
}

void TRovuForm::StatisticsClick() {
  TStatisticsForm form(this);
  form.FileName = StatisticsFile(true);
  form.ShowModal();
}
