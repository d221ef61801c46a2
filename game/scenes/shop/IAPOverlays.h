#pragma once

namespace brelmoss {

class IAPManager;

// The old variant's purchase delegate on its own persistent canvas, drawn over every scene: the
// catalogue, the loading overlay, the thank-you popup and the error popup.
struct IAPOverlays {
  static IAPManager* Build();
};

}  // namespace brelmoss
