/*
 * Turns the events an object receives into strings that a test can compare as a list. Several
 * components can share one journal, so the entries show the order of events across objects as well
 * as within one. One class records pointer events and the other drags.
 */
#pragma once

// A component that writes every pointer event it receives into a journal as "name.Event".

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace testing_support {

using EventJournal = std::vector<std::string>;

// Attaching this makes the object a handler for all five events, so it affects where they go: a
// press on a child that has one is noted by the child and not by its parent.
class PointerJournal : public engine::Behaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
 public:
  // The journal is borrowed and must outlive the component, while the label is the component's own
  // copy.
  PointerJournal(EventJournal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

  void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }

 private:
  // Label "panel" and event "Enter" give "panel.Enter".
  void Note(const char* event) { _journal->push_back(_label + "." + event); }

  EventJournal* _journal;
  std::string _label;
};

// Records drags, for the drag tests.
class DragJournal : public engine::Behaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  DragJournal(EventJournal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

  void OnBeginDrag(engine::PointerEventData&) override { _journal->push_back(_label + ".BeginDrag"); }
  // Adds an entry per call, so a drag over several frames can leave repeated ".Drag" entries.
  void OnDrag(engine::PointerEventData&) override { _journal->push_back(_label + ".Drag"); }
  void OnEndDrag(engine::PointerEventData&) override { _journal->push_back(_label + ".EndDrag"); }

 private:
  EventJournal* _journal;
  std::string _label;
};

}  // namespace testing_support
