// Buttons that act on the record selected in one list-box manager. Any notification of
// the button counts as a click.
#pragma once

#include "framework/LbMgrBase.h"

class CBtnChar : public CButton {
 public:
  CBtnChar(const char* text, CLbMgrBase* list) : CButton(text), list_(list) {}
  // Whether the button serves the control: its list or one of the list's editors.
  bool ActsOn(const CCompBase& control) const {
    return &control == list_ || list_->FindByWindow(control.Handle()) != nullptr;
  }

 protected:
  CLbMgrBase& List() const { return *list_; }

 private:
  CLbMgrBase* list_;
};

class CBtnPaste : public CBtnChar {
 public:
  using CBtnChar::CBtnChar;
  void OnCommand(WPARAM, LPARAM) override { List().PasteCopied(); }
  // Nothing is copied yet, after creation and after every file open.
  void OnCreated() override { Enable(false); }
  void Refresh(CSaveData&) override { Enable(false); }
};

class CBtnCopy : public CBtnChar {
 public:
  CBtnCopy(const char* text, CLbMgrBase* list, CBtnPaste* paste) : CBtnChar(text, list), paste_(paste) {}
  void OnCommand(WPARAM, LPARAM) override;

 private:
  CBtnPaste* paste_;
};

class CBtnMin : public CBtnChar {
 public:
  using CBtnChar::CBtnChar;
  void OnCommand(WPARAM, LPARAM) override { List().MinimumSelected(); }
};

class CBtnMax : public CBtnChar {
 public:
  using CBtnChar::CBtnChar;
  void OnCommand(WPARAM, LPARAM) override { List().MaximumSelected(); }
};

class CBtnDecision : public CBtnChar {
 public:
  using CBtnChar::CBtnChar;
  void OnCommand(WPARAM, LPARAM) override { List().CommitSelected(); }
};
