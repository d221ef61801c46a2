/*
 * Provides the behaviour with which the engine tests observe callbacks. Engine calls arrive in the
 * overridden methods, which add a line to a journal owned by the test and may then run an action
 * the test has set. Several recorders can share one journal, so its order shows how their
 * callbacks interleave.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Writes "label.Callback" into a journal for every lifecycle call, and runs the test's action for
// it, if one is set.
class Recorder : public engine::MonoBehaviour {
 public:
  // Keeps only the journal's address, so the journal must outlive the recorder. A copied recorder
  // writes to the same journal.
  Recorder(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

  std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
  std::function<void(engine::Collider&)> onTriggerEnter;

  const std::string& label() const { return _label; }

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationPause(bool paused) override {
    _journal->push_back(_label + ".Pause(" + (paused ? "true" : "false") + ")");
  }
  void OnApplicationQuit() override { _journal->push_back(_label + ".Quit"); }
  void OnTriggerEnter(engine::Collider& other) override {
    _journal->push_back(_label + ".TriggerEnter");
    if (onTriggerEnter) onTriggerEnter(other);
  }

 private:
  void Note(const char* callback, const std::function<void()>& action) {
    // The line is written before the action runs, so callbacks that the action sets off appear
    // after their cause.
    _journal->push_back(_label + "." + callback);
    if (action) action();
  }

  Journal* _journal;
  std::string _label;
};

// The journal lines that start with `label`.
inline Journal LinesOf(const Journal& journal, const std::string& label) {
  Journal lines;
  for (const std::string& line : journal) {
    // The dot keeps label "A" from matching "AB.Update", and position 0 limits the search to the
    // start of the line.
    if (line.rfind(label + ".", 0) == 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace testing_support
