// The About box: a picture, a greeting and the author's links.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

#include <string>

class TAboutForm : public platform::TDialog {
 public:
  TAboutForm();

  platform::TBevel* Bevel1;
  platform::TImage* AboutImage;
  platform::TLabel* Label1;
  platform::TLabel* Version;
  platform::TLabel* Licence;
  platform::TLabel* Credits;
  platform::TLabel* Label2;
  platform::TLabel* WebSite;
  platform::TLabel* Label3;
  platform::TLabel* EMail;
  platform::TButton* OkButton;

  // Opens the web page for WebSite, a mail to the author for EMail.
  void IneernetClick(const platform::TLabel* sender);
};

// The project's own placeholders: there is no published page or address.
inline const std::string AuthorWebPage = "https://example.org/rovu";
inline const std::string AuthorEMail = "rovu@example.org";

extern TAboutForm* AboutForm;
