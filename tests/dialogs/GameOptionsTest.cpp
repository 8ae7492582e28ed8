// The game options dialog: filled from the settings, written back only on
// Ok, with its dependent boxes, counters sentence, time-out texts and the
// aim that cannot change during a game.
#include "ProgramInFolder.h"

#include "dialogs/Gameoptions.h"
#include "files/Fileio.h"
#include "ui/MainUnit.h"

#include <QFile>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::TModalResult;
using platform::TUpDown;

// Runs against the program's own OptionsForm, so one dialog object serves every showing within a
// test and must refill itself each time.
class GameOptions : public ProgramInFolder {
 protected:
  TModalResult ShowOptions(const std::function<void(TOptionsForm&)>& user) { return Show(OptionsForm, user); }
};

// Types into an edit as the player does: the old text selected and replaced.
void Type(platform::TEdit* edit, const std::string& text) {
  edit->selectAll();
  edit->insert(QString::fromStdString(text));
}

TEST(BiasText, FixedTextsAndReducedFractions) {
  // The number is a count out of 120, reduced by the common divisor: 45 becomes 3 out of 8, 48
  // becomes 2 out of 5, 49 stays as it is. 0 and 20 have sentences of their own; 20 out of 120 is
  // the fair one in six. A numerator of 1 takes the singular.
  const std::vector<std::pair<int, std::string>> table = {
      {0, "No probability of six."},       {20, "No biasing of die (Normal)."}, {1, "1 six out of 120 throws."},
      {7, "7 sixes out of 120 throws."},   {9, "3 sixes out of 40 throws."},    {30, "1 six out of 4 throws."},
      {40, "1 six out of 3 throws."},      {45, "3 sixes out of 8 throws."},    {60, "1 six out of 2 throws."},
      {49, "49 sixes out of 120 throws."}, {48, "2 sixes out of 5 throws."},
  };
  for (const auto& [p, text] : table) EXPECT_EQ(BiasText(p), text) << p;
}

TEST_F(GameOptions, ControlsShowTheSettingsAndOkStoresWhatTheyShow) {
  // ExtraThrows is a set of bits, 1, 2, 4 and 8 for GetExtra1 to GetExtra4, so 10 ticks the second
  // and the fourth.
  Settings.ExtraThrows = 10;
  Settings.TimeOutHuman = 10000;
  // Time-outs are stored as a hundred times the number shown. 1550 shows as 15 and, since Ok
  // stores what is shown, comes back as 1500.
  Settings.TimeOutComputer = 1550;
  Settings.TotalPegs = 3;
  Settings.PegsOnStart = 2;
  Settings.ProbOfSix = 45;
  Settings.GameType = 2;
  Settings.JumpDouble = 1;
  // Two bits as well: 1 for CheckWStars and 2 for CheckBStars. Unticking the first leaves 2.
  Settings.IgnoreStars = 3;
  Settings.AutoComputer = 0;
  Settings.AutoHuman = 1;
  Settings.KillForHome = 0;
  const TModalResult result = ShowOptions([](TOptionsForm& d) {
    EXPECT_FALSE(d.GetExtra1->Checked());
    EXPECT_TRUE(d.GetExtra2->Checked());
    EXPECT_FALSE(d.GetExtra3->Checked());
    EXPECT_TRUE(d.GetExtra4->Checked());
    // Read as stored, though a six earns no throw.
    EXPECT_TRUE(d.ChkDiscard->Checked());
    EXPECT_TRUE(d.SixAlert->Checked());
    EXPECT_EQ(d.HumanStop->Text(), "100");
    EXPECT_EQ(d.ComputerStop->Text(), "15");
    EXPECT_EQ(d.Counters->Text(), "3");
    EXPECT_EQ(d.Ready->Text(), "2");
    EXPECT_EQ(d.TrackBias->Position(), 45);
    EXPECT_EQ(d.BiasLabel->Caption(), "3 sixes out of 8 throws.");
    // The marked stretch of the slider runs from the normal 20 to the current position.
    EXPECT_EQ(d.TrackBias->SelStart(), 20);
    EXPECT_EQ(d.TrackBias->SelEnd(), 45);
    EXPECT_TRUE(d.RadioElem->Checked());
    EXPECT_TRUE(d.RadioNormal->Enabled());
    EXPECT_TRUE(d.CheckJump->Checked());
    EXPECT_TRUE(d.CheckWStars->Checked());
    EXPECT_TRUE(d.CheckBStars->Checked());
    EXPECT_EQ(d.EditAutoInterval->Text(), "50");
    EXPECT_FALSE(d.CheckAutoComp->Checked());
    EXPECT_TRUE(d.AutoOnlyMove->Checked());
    EXPECT_FALSE(d.cbKillForHome->Checked());
    d.CheckWStars->click();
    // The timer's interval is ten times the number in this box: 3000 gives 30000, as the 50 shown
    // before stands for 500.
    Type(d.EditAutoInterval, "3000");
    d.OkButton->click();
  });
  EXPECT_EQ(result, TModalResult::Ok);
  EXPECT_EQ(Settings.ExtraThrows, 10);
  EXPECT_EQ(Settings.Discard3Sixes, 1);
  EXPECT_EQ(Settings.TimeOutHuman, 10000);
  EXPECT_EQ(Settings.TimeOutComputer, 1500);
  EXPECT_EQ(Settings.TotalPegs, 3);
  EXPECT_EQ(Settings.PegsOnStart, 2);
  EXPECT_EQ(Settings.ProbOfSix, 45);
  EXPECT_EQ(Settings.GameType, 2);
  EXPECT_EQ(Settings.IgnoreStars, 2);
  EXPECT_EQ(RovuForm->Timer->Interval(), 30000u);
  EXPECT_EQ(Settings.AutoComputer, 0);
  EXPECT_EQ(Settings.AutoHuman, 1);
  EXPECT_EQ(Settings.KillForHome, 0);
}

// Ok is still Ok, but the player is told such a game can never end; with
// every counter ready on the start square no six is needed.
TEST_F(GameOptions, ADieWithoutSixesAndCountersInTheYardIsWarnedOf) {
  // Four is the full number of counters by default, so none waits in the yard for a six.
  for (const int16_t ready : {0, 4}) {
    SCOPED_TRACE(ready);
    platform::script::ClearShownMessages();
    ShowOptions([ready](TOptionsForm& d) {
      d.TrackBias->SetPosition(0);
      d.UDStart->SetPosition(ready);
      d.OkButton->click();
    });
    EXPECT_EQ(Settings.ProbOfSix, 0);
    EXPECT_EQ(Scripted.Messages().size(), ready == 0 ? 1u : 0u);
  }
}

TEST_F(GameOptions, TimeOutsShowInfiniteAtZeroAndTakeTypedNumbers) {
  Settings.TimeOutHuman = 0;
  Settings.TimeOutComputer = 100;
  ShowOptions([](TOptionsForm& d) {
    EXPECT_EQ(d.HumanStop->Text(), "Infinite");
    // 100 is shown as 1, so one step down reaches 0, which reads Infinite and is stored as 0.
    d.UpDown2->Click(TUpDown::Button::Down);
    EXPECT_EQ(d.ComputerStop->Text(), "Infinite");
    Type(d.HumanStop, "25");
    // The up-down follows the typing at once, and 25 is stored as 2500.
    EXPECT_EQ(d.UpDown1->Position(), 25);
    Type(d.HumanStop, "abc");  // not a number: the last valid value stays
    EXPECT_EQ(d.HumanStop->Text(), "25");
    Type(d.EditAutoInterval, "0");  // below the range: left to the focus leaving
    // The handler is called directly in place of moving the focus; the 0 gives way to 50, which
    // leaves the timer at 500.
    d.EditAutoIntervalExit();
    EXPECT_EQ(d.EditAutoInterval->Text(), "50");
    d.OkButton->click();
  });
  EXPECT_EQ(Settings.TimeOutHuman, 2500);
  EXPECT_EQ(Settings.TimeOutComputer, 0);
  EXPECT_EQ(RovuForm->Timer->Interval(), 500u);
}

TEST_F(GameOptions, FewerCountersLowerTheReadyOnesAndTheSentenceFollows) {
  Settings.PegsOnStart = 3;
  ShowOptions([](TOptionsForm& d) {
    EXPECT_EQ(d.SayCounter->Caption(), "counters,");
    // Two steps take the counters from 4 to 2; the 3 ready ones must come down with them, and so
    // must the limit of UDStart.
    d.UDPegs->Click(TUpDown::Button::Down);
    d.UDPegs->Click(TUpDown::Button::Down);
    EXPECT_EQ(d.Ready->Text(), "2");
    EXPECT_EQ(d.UDStart->Max(), 2);
    // Already at the new maximum, so the click has no effect.
    d.UDStart->Click(TUpDown::Button::Up);
    EXPECT_EQ(d.Ready->Text(), "2");
    d.UDPegs->Click(TUpDown::Button::Down);
    EXPECT_EQ(d.SayCounter->Caption(), "counter,");
    EXPECT_EQ(d.Ready->Text(), "1");
    d.OkButton->click();
  });
  EXPECT_EQ(Settings.TotalPegs, 1);
  EXPECT_EQ(Settings.PegsOnStart, 1);
}

TEST_F(GameOptions, ThrowingASixGovernsThePenaltyAndThePenaltyTheAlert) {
  Settings.Alert3Sixes = 0;
  ShowOptions([](TOptionsForm& d) {
    EXPECT_TRUE(d.SixAlert->Enabled());
    EXPECT_FALSE(d.SixAlert->Checked());
    // GetExtra1 is the throw for a six. Without it the penalty and its alert are both cleared and
    // disabled.
    d.GetExtra1->click();
    for (platform::TCheckBox* box : {d.ChkDiscard, d.SixAlert}) {
      EXPECT_FALSE(box->Checked());
      EXPECT_FALSE(box->Enabled());
    }
    // Ticking it again ticks both boxes, even the alert that began unticked: the earlier state is
    // not remembered.
    d.GetExtra1->click();
    for (platform::TCheckBox* box : {d.ChkDiscard, d.SixAlert}) {
      EXPECT_TRUE(box->Checked());
      EXPECT_TRUE(box->Enabled());
    }
    // Turning the penalty off takes the alert with it, so Alert3Sixes is stored as 0.
    d.ChkDiscard->click();
    EXPECT_FALSE(d.SixAlert->Enabled());
    d.OkButton->click();
  });
  EXPECT_EQ(Settings.ExtraThrows, 7);
  EXPECT_EQ(Settings.Discard3Sixes, 0);
  EXPECT_EQ(Settings.Alert3Sixes, 0);
}

// Every control moved away from what the settings say.
void ChangeEverything(TOptionsForm& d) {
  // GetExtra1 also switches the penalty and alert boxes, so those change without being clicked
  // here.
  for (platform::TCheckBox* box : {d.GetExtra1, d.GetExtra4, d.CheckJump, d.CheckWStars, d.CheckBStars, d.CheckAutoComp,
                                   d.AutoOnlyMove, d.cbKillForHome}) {
    box->click();
  }
  d.RadioElem->click();
  d.TrackBias->triggerAction(QAbstractSlider::SliderToMaximum);
  for (TUpDown* upDown : {d.UpDown1, d.UpDown2, d.UpDown3, d.UDPegs}) upDown->Click(TUpDown::Button::Down);
}

TEST_F(GameOptions, CancelAndRestoreLeaveEverySetting) {
  // Differs from the usual 500 so that a lost value would show, and is a multiple of ten so that
  // it survives being shown as 123.
  Interface::SetAutoInterval(1230);
  // The whole record is kept, so a field that Cancel or Restore misses fails the comparison.
  const SettingsRecord before = Settings;
  ShowOptions([](TOptionsForm& d) {
    ChangeEverything(d);
    d.Cancel->click();
  });
  EXPECT_EQ(Settings, before);
  ShowOptions([](TOptionsForm& d) {
    EXPECT_EQ(d.TrackBias->Position(), 20);  // the next showing starts from the settings again
    ChangeEverything(d);
    // Restore has to undo all these changes, because Ok then stores what the controls show.
    d.Restore->click();
    d.OkButton->click();
  });
  EXPECT_EQ(Settings, before);
  EXPECT_EQ(RovuForm->Timer->Interval(), 1230u);
}

TEST_F(GameOptions, DefaultsRestoreTheRulesButTheAimOnlyOutsideAGame) {
  struct Row {
    const char* name;
    bool inProgress;
    int gameType;
    bool warned;
    bool normalAfterwards;
  };
  // Aim 2 is elimination and 1 normal. The warning is due only where Defaults would have to change
  // the aim of a running game.
  const std::vector<Row> table = {
      {"no game, elimination", false, 2, false, true},
      {"game, elimination", true, 2, true, false},
      {"game, normal", true, 1, false, true},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    // Fields left out take their initial values from the record. The rules named here differ from
    // the defaults, apart from the normal aim in the last row, so each has to be put back.
    Settings = {.ExtraThrows = 8,
                .TimeOutHuman = 300,
                .PegsOnStart = 1,
                .ProbOfSix = 7,
                .TotalPegs = 2,
                .GameType = static_cast<int8_t>(row.gameType),
                .JumpDouble = 1,
                .IgnoreStars = 3,
                .AutoHuman = 1,
                .KillForHome = 1,
                .LastFolder = {},
                .PlayerNames = {}};
    RovuForm->Game.GameInProgress = row.inProgress;
    // All rows share one fixture, and the message check compares the whole list, so earlier
    // entries must go.
    Scripted.ModalsShown.clear();
    platform::script::ClearShownMessages();
    ShowOptions([&](TOptionsForm& d) {
      EXPECT_EQ(d.RadioNormal->Enabled(), !row.inProgress);
      EXPECT_EQ(d.RadioElem->Enabled(), !row.inProgress);
      d.Defaults->click();
      d.OkButton->click();
    });
    const std::vector<std::string> warning = {
        "Can't change 'Aim of the Game' because game has already started.\n(Game->Reset and then change Aim)"};
    EXPECT_EQ(Scripted.MessageTexts(), row.warned ? warning : std::vector<std::string>{});
    if (row.warned) {
      EXPECT_EQ(Scripted.Messages()[0].Icon, platform::MsgIcon::Warning);
    }
    // Only the aim is withheld; the other rules below are restored in a running game too.
    EXPECT_EQ(Settings.GameType, row.normalAfterwards ? 1 : 2);
    EXPECT_EQ(Settings.ExtraThrows, 7);
    EXPECT_EQ(Settings.Discard3Sixes, 1);
    EXPECT_EQ(Settings.Alert3Sixes, 1);  // follows the penalty box
    EXPECT_EQ(Settings.TotalPegs, 4);
    EXPECT_EQ(Settings.PegsOnStart, 0);
    EXPECT_EQ(Settings.ProbOfSix, 20);
    EXPECT_EQ(Settings.JumpDouble, 0);
    EXPECT_EQ(Settings.IgnoreStars, 0);
    EXPECT_EQ(Settings.KillForHome, 0);
    EXPECT_EQ(Settings.TimeOutHuman, 300);  // not a rule: kept
    EXPECT_EQ(Settings.AutoHuman, 1);
  }
}

TEST_F(GameOptions, RightClickOnTheLogoOpensThemWithTheAutomationHeld) {
  Settings.Playing = 1;
  Interface::EnableTimer(true);
  // Starts as true so that the check below fails if the dialog never opened.
  bool runningMeanwhile = true;
  Scripted.Driver = [&](platform::TDialog&) {
    runningMeanwhile = RovuForm->Timer->Enabled();
    return TModalResult::Cancel;
  };
  // The left button goes first and must open nothing: exactly one dialog is recorded after both.
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    support::PostMouse(RovuForm->Logo, QEvent::MouseButtonPress, {5, 5}, button);
    support::PostMouse(RovuForm->Logo, QEvent::MouseButtonRelease, {5, 5}, button);
  }
  // The clicks were only posted; they are delivered here, and the dialog opens and closes within
  // this call.
  platform::ProcessMessages();
  EXPECT_EQ(Scripted.ModalsShown, std::vector<std::string>{"Game Options"});
  EXPECT_FALSE(runningMeanwhile);
  EXPECT_TRUE(RovuForm->Timer->Enabled());
}

// Save Rules… writes what the controls show; Load Rules… shows a file's
// rules, says which changed, and only Ok puts them in force.
TEST_F(GameOptions, RulesSavedAndLoadedThroughTheDialog) {
  const std::string house = Folder() + "house.rul";
  Scripted.FileAnswers = {platform::FileDialogAnswer{house, 2}};
  ShowOptions([](TOptionsForm& d) {
    // From the default 7, taking away bit 2 leaves 5, which is what the file must hold.
    d.GetExtra2->SetChecked(false);
    d.UDPegs->SetPosition(2);
    d.TrackBias->SetPosition(30);
    d.SaveRules->click();
    // Cancel after saving: the file has the controls' values while the settings keep theirs.
    d.Cancel->click();
  });
  EXPECT_EQ(RulesOf(Settings), RulesOf(DefaultSettings())) << "Cancel keeps the settings";
  QFile file(QString::fromStdString(house));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const std::optional<Fileio::GameFile> saved = Fileio::DecodeGameFile(Fileio::Bytes(bytes.begin(), bytes.end()), true);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ExtraThrows, 5);
  EXPECT_EQ(saved->TotalPegs, 2);
  EXPECT_EQ(saved->ProbOfSix, 30);

  // One answer for each click on LoadRules, taken in order.
  Scripted.FileAnswers = {platform::FileDialogAnswer{house, 2}, platform::FileDialogAnswer{house, 2}};
  const TModalResult result = ShowOptions([](TOptionsForm& d) {
    d.LoadRules->click();
    EXPECT_FALSE(d.GetExtra2->Checked());
    EXPECT_EQ(d.Counters->Text(), "2");
    d.LoadRules->click();  // again: nothing more changes
    d.OkButton->click();
  });
  EXPECT_EQ(result, TModalResult::Ok);
  // The second message compares with the controls, not with the settings, which are still the
  // defaults at that point.
  EXPECT_EQ(Scripted.MessageTexts(),
            (std::vector<std::string>{
                "Rules loaded from " + house + "; Ok puts them in force.\nChanged: bonus throws, probability of six, "
                "counters.",
                "Rules loaded from " + house + "; Ok puts them in force.\nThey are the rules already shown."}));
  EXPECT_EQ(Settings.ExtraThrows, 5);
  EXPECT_EQ(Settings.TotalPegs, 2);
  EXPECT_EQ(Settings.ProbOfSix, 30);
}

// Rules never go under a saved game's name, and a file that is not one is refused.
TEST_F(GameOptions, RulesButtonsRefuseWhatIsNoRulesFile) {
  QFile shortFile(QString::fromStdString(Folder() + "short.rul"));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  // Seven bytes are too few for a rules file, so decoding must refuse them.
  shortFile.write("Rovu311");
  shortFile.close();
  // The first answer goes to SaveRules, the other three to LoadRules: a name ending in .rov, a
  // file that is too short and one that does not exist.
  Scripted.FileAnswers = {platform::FileDialogAnswer{Folder() + "game.rov", 2},
                          platform::FileDialogAnswer{Folder() + "game.rov", 2},
                          platform::FileDialogAnswer{Folder() + "short.rul", 2},
                          platform::FileDialogAnswer{Folder() + "none.rul", 2}};
  ShowOptions([](TOptionsForm& d) {
    d.SaveRules->click();
    d.LoadRules->click();
    d.LoadRules->click();
    d.LoadRules->click();
    // Ok after four refusals must store the controls unchanged.
    d.OkButton->click();
  });
  const std::string named = Folder() + "game.rov is named as a saved game; rules go in a file whose name ends in .rul.";
  EXPECT_EQ(Scripted.MessageTexts(), (std::vector<std::string>{named, named, Fileio::NotCompatible,
                                                               "The file " + Folder() + "none.rul does not exist."}));
  // The refused save must not leave a file behind.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Folder() + "game.rov")));
  EXPECT_EQ(Settings.TotalPegs, 4);
}

}  // namespace
