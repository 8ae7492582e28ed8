// The rule variants, the die's bias and time-outs, the automation options and
// the number of counters. Edits the settings in memory, and only on Ok.
#pragma once

#include "board/GameState.h"

#include "platform/Controls.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"
#include "settings/Settings.h"

#include <cstdint>
#include <functional>
#include <string>

// The automation's interval in milliseconds lives with the main window's
// timer; the dialog shows and sets it through these.
struct AutomationInterval {
  std::function<uint32_t()> Get;
  std::function<void(uint32_t)> Set;
};

class TOptionsForm : public platform::TDialog {
 public:
  // The aim of `game` cannot change while it runs.
  TOptionsForm(const GameState& game, AutomationInterval interval);

  const GameState& Game;
  const AutomationInterval Interval;

  platform::TGroupBox* GroupAim;
  platform::TRadioButton* RadioNormal;
  platform::TRadioButton* RadioElem;
  platform::TGroupBox* GroupExtra;
  platform::TCheckBox* GetExtra1;
  platform::TCheckBox* GetExtra2;
  platform::TCheckBox* GetExtra3;
  platform::TCheckBox* GetExtra4;
  platform::TGroupBox* GroupDie;
  platform::TTrackBar* TrackBias;
  platform::TLabel* BiasLabel;
  platform::TBevel* DieLine;
  platform::TCheckBox* ChkDiscard;
  platform::TCheckBox* SixAlert;
  platform::TGroupBox* GroupPegs;
  platform::TEdit* Counters;
  platform::TUpDown* UDPegs;
  platform::TLabel* SayCounter;
  platform::TEdit* Ready;
  platform::TUpDown* UDStart;
  platform::TGroupBox* GroupAutoDice;
  platform::TEdit* HumanStop;
  platform::TUpDown* UpDown1;
  platform::TEdit* ComputerStop;
  platform::TUpDown* UpDown2;
  platform::TGroupBox* GroupAuto;
  platform::TCheckBox* CheckAutoComp;
  platform::TEdit* EditAutoInterval;
  platform::TUpDown* UpDown3;
  platform::TGroupBox* GroupOther;
  platform::TCheckBox* CheckJump;
  platform::TCheckBox* CheckWStars;
  platform::TCheckBox* CheckBStars;
  platform::TCheckBox* AutoOnlyMove;
  platform::TCheckBox* cbKillForHome;
  platform::TPushButton* Defaults;
  platform::TPushButton* Restore;
  platform::TPushButton* OkButton;
  platform::TButton* Cancel;
  platform::TPushButton* LoadRules;
  platform::TPushButton* SaveRules;
  platform::TPushButton* RulesInForce;  // the handbook's page of the rules as ticked

  void FormActivate() override;
  void RestoreClick();
  void DefaultsClick();
  void OkButtonClick();
  void RulesInForceClick();
  // The settings with the dialog's choices as they stand.
  SettingsRecord Chosen() const;
  void TrackBiasChange();
  void GetExtra1Click();
  void ChkDiscardClick();
  void CountersChange();
  void AutoStopChange(platform::TEdit* edit, platform::TUpDown* upDown);
  void EditAutoIntervalExit();
  // A rules file into the controls (Ok puts it in force), with what it changed said.
  void LoadRulesClick();
  // The rules the controls show, written as a rules file.
  void SaveRulesClick();

  // The rules as the controls show them, and back.
  GameRules ShownRules() const;
  void ShowRules(const GameRules& rules);

 private:
  void CreateRuleGroups();
  void CreateDieGroup();
  void CreateCountersGroup();
  void CreateTimingGroups();
  void CreateOtherGroup();
  void CreateButtons();
};

// What the bias label says for a chance of p/120 of a six.
std::string BiasText(int p);

extern TOptionsForm* OptionsForm;
