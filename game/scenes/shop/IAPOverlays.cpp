/*
 * Builds one canvas with the IAPManager on its object, then three overlays below it: loading,
 * thanks and error. Each overlay is stored in a field of the manager and switched off, so a new
 * canvas shows nothing until the manager turns one on.
 */
#include "game/scenes/shop/IAPOverlays.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ui/UIKit.h"
#include "game/shop/IAPManager.h"

namespace brelmoss {
namespace {

using engine::RectTransform;

// Over the scenes and their popups, under the network-error popup.
constexpr int SortingOrder = 90;

}  // namespace

IAPManager* IAPOverlays::Build() {
  RectTransform* canvas = UIKit::ScreenCanvas("IAPManager", SortingOrder);
  auto* manager = canvas->gameObject()->AddComponent<IAPManager>();
  // Parameters come from the packaged data and are set before Build returns, so the caller gets a
  // manager that already has its catalogue.
  manager->Parameters = IAPParameters::LoadPackaged();

  RectTransform* loading = UIKit::Stretched("Loading", canvas);
  UIKit::Dimmer(loading);
  UIKit::WhiteLabel(UIKit::Centered("Text", loading, {0.0f, 0.0f}, {800.0f, 120.0f}), "Loading...", UIKit::TitleSize);
  // The group lets the dimmer and its text fade as one.
  manager->LoadingContainer = loading->gameObject()->AddComponent<engine::CanvasGroup>();
  loading->gameObject()->SetActive(false);

  // Parked above the top edge; it slides down into the screen's top strip.
  RectTransform* thanks =
      UIKit::Element("ThankYou", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 70.0f}, {860.0f, 200.0f});
  // The pivot moves to the bottom edge, so the position is set again to be measured from there:
  // the popup's lower edge then rests 70 units above the canvas top.
  thanks->SetPivot({0.5f, 0.0f});
  thanks->SetAnchoredPosition({0.0f, 70.0f});
  UIKit::Panel(thanks, UIKit::RoleColor(UIKit::Role::Go));
  UIKit::WhiteLabel(UIKit::Stretched("Text", thanks), "Thank you!", UIKit::TitleSize);
  manager->PopupContainer = thanks;
  thanks->gameObject()->SetActive(false);

  RectTransform* error = UIKit::Centered("Error", canvas, {0.0f, 0.0f}, {860.0f, 360.0f});
  UIKit::Panel(error, UIKit::PanelCream);
  // The text stretches with the panel, less 80 by 60, which leaves 780 by 300 inside the 860 by
  // 360 box. It starts empty for the manager to fill.
  manager->ErrorText = UIKit::Label(UIKit::Element("Text", error, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-80.0f, -60.0f}), "",
                                    UIKit::BodySize, UIKit::RoleColor(UIKit::Role::Close));
  manager->ErrorContainer = error;
  error->gameObject()->SetActive(false);
  return manager;
}

}  // namespace brelmoss
