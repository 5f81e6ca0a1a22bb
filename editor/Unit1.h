#pragma once
// The editor's main window: its schedule and the methods that work on it, split over files by
// concern (schedule_grid.cpp, user_schedule.cpp, account_list.cpp). Portable: the system is
// reached only through the interfaces of EditorEnvironment.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/grid_types.h"
#include "platform/gui/string_grid.h"
#include "platform/gui/string_list.h"
#include "common/schedule_store.h"

namespace tavorin {

class AccountApi;
class RegistryFactory;

/// The class library's plain modal message box.
class MessageDisplay {
 public:
  virtual ~MessageDisplay() = default;
  /// Shows `text` with an OK button and the application's title as caption; returns when it is closed.
  virtual void ShowMessage(const std::string& text) = 0;
};

/// The system as the window sees it; Win32 adapters in the program, fakes in the tests.
struct EditorEnvironment {
  RegistryFactory& registry;
  AccountApi& accounts;
  MessageDisplay& messages;
};

/// Grid rows: row 0 the header, rows 1 to 7 Monday to Sunday.
inline constexpr int kScheduleRows = store::kDaysPerWeek + 1;
/// One flag per half hour and row, [column][row]; 0 allowed, anything else forbidden.
using WeeklySchedule = std::array<std::array<int32_t, kScheduleRows>, store::kSlotsPerDay>;

class TForm1 : public Form {
 public:
  /// Creates StringGrid1 and ComboBox1, owned and named but not yet placed, binds the grid's
  /// handlers and sets every flag of Schedule allowed; nothing is read, nothing listed.
  explicit TForm1(EditorEnvironment& env);
  ~TForm1() override;

  // Schedule grid (schedule_grid.cpp).
  /// Paints one cell: the header in the button face with the hour over even columns, a data
  /// cell red when its flag is nonzero, white when it is 0. Changes no flag.
  void StringGrid1DrawCell(Component& Sender, int32_t ACol, int32_t ARow, const Rect& Rect, TGridDrawState State);
  /// Parks the selection on the top-left header cell.
  void StringGrid1Exit(Component& Sender);
  /// Flips the flag of each cell that the user's action brought into the selection: 1 becomes
  /// 0, every other value 1.
  void StringGrid1SelectCells(Component& Sender, const std::vector<GridCoord>& cells);
  /// Every flag of Schedule 0, header row included; the grid is not touched.
  void ResetScheduleData();
  /// Rows 1 to 7 of Schedule 0 and their cells blank, then the selection parked.
  void ClearScheduleGrid();
  /// Sets the data cells' texts from Schedule ("X" forbidden, "" allowed), so they repaint.
  void ShowSchedule();

  // Schedule load, save and removal (user_schedule.cpp). An empty account name does nothing;
  // a RegistryError passes to the caller.
  /// Sets the rows of Schedule that the account's key holds; all of Schedule 0 when it has no key.
  void LoadUserSchedule(const std::string& account);
  /// Writes rows 1 to 7 as the account's seven day strings, creating its key when missing.
  void SaveUserSchedule(const std::string& account);
  /// Deletes the account's key with its values and subkeys.
  void RemoveUserSchedule(const std::string& account);

  // Account list and administrator check (account_list.cpp).
  /// Replaces the entries of `list` with the normal local accounts; returns how many it added.
  /// A failure shows "Error while getting account names" and keeps what was listed before it.
  int32_t ListUserAccounts(StringList& list);
  /// Appends the local groups of the account, direct and indirect; a failure adds nothing.
  void GetUserLocalGroups(const std::string& name, StringList& list);
  /// True when the user who runs the editor is in "Administrators", directly or indirectly.
  bool IsUserAdministrator();

  StringGrid& StringGrid1;
  ComboBox& ComboBox1;
  WeeklySchedule Schedule;

 private:
  EditorEnvironment& env_;
};

/// The one window of a run of the program, set by the program entry.
extern TForm1* Form1;

}  // namespace tavorin
