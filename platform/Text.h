// Texts the player sees, in the player's language. The English text is the
// key: with no translation loaded, every text is exactly its source.
#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// QCoreApplication::translate for the std::string the controls take; the
// translation tools read its calls as they read translate's.
std::string Tr(const char* context, const char* source);

// The text with %1, %2, ... replaced by the arguments in one pass, so a
// translation may put them in any order and an argument's own "%1" stays.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace platform
