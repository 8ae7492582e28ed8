// Watching the player's input while the game runs a loop of its own (the die
// roll): input meant for the application is held in a queue instead of being
// dispatched, so the loop can look at it, drop it or leave it to be handled
// later. Paint and timer events are never held.
#pragma once

#include <memory>
#include <optional>

namespace platform {

struct InputMessage {
  enum class Kind { LeftDown, LeftUp, RightDown, RightUp, MiddleDown, MiddleUp, KeyDown, KeyUp };
  Kind kind = Kind::KeyDown;  // a double click's second press is a ...Down
  int X = 0;  // main-window client coordinates (mouse messages)
  int Y = 0;
  int Key = 0;  // Qt key code (key messages)
};

class InputWatch {
 public:
  InputWatch();   // starts holding input
  ~InputWatch();  // stops holding; what is still queued is handed on, in order

  InputWatch(const InputWatch&) = delete;
  InputWatch& operator=(const InputWatch&) = delete;

  // Fetches what the window system has delivered, then returns the oldest
  // held message without removing it.
  std::optional<InputMessage> Peek();
  // Drops the oldest held message: it is never dispatched.
  void Remove();
  // Fetches what has been delivered, then drops every held message of a kind
  // (e.g. the button releases left over from a closed dialog).
  void RemoveAll(InputMessage::Kind kind);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
