#pragma once
// The add-friend tab of the friends screen: a name field with a search
// button over one list area. Until a search is made the area lists the
// incoming friend requests (accept and deny on each row); after one it lists
// the users found, each in its state: already a friend, a request on its
// way, or the add control. Registered when its object is created; the
// search and add-friend replies come to it through its own subscriptions.
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"

class SearchFriends : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<SearchFriends>> _searchFriends;

  // Result rows whose add control was pressed, waiting for the server's confirmation.
  std::vector<eng::Ref<eng::GameObject>> listRequestsObjs;
  int numberItemsMinRankedUsersListItems = 6;  // rows the area holds without growing
  float itemHeight = 40;

  // Scene-supplied.
  eng::Template searchItem, requestItem;
  eng::Ref<eng::GameObject> itemListParent;  // with a vertical layout group
  eng::Ref<eng::ui::InputField> nameInput;
  eng::Ref<eng::ui::Button> btnSearch;

  void Awake() override;
  void OnEnable() override;

  void DecodeSearchedUsersList(const std::string& jsonString);
  void UpdateSearchedList(const std::string& friendUid);
  void BindRequestedAddFriendList();
  void ButtonSearchClicked();
  void ClearSearchText();
  void DestroyAllChildren();

 private:
  eng::GameObject* AddRow(const eng::Template& row);
  // Grows the area below its base when it holds more rows than it shows.
  void SizeListArea();
};
