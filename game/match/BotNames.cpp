#include "game/match/BotNames.h"

#include <vector>

#include "engine/core/Random.h"

namespace brelmoss {
namespace {

// Split once: the list never changes.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> split;
    std::string::size_type start = 0;
    const std::string list = BotNames::LIST_NAME;
    for (;;) {
      const std::string::size_type comma = list.find(',', start);
      split.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return split;
  }();
  return names;
}

}  // namespace

const char* const BotNames::LIST_NAME =
    "Player,UmaKing,dash_byte,Gus65,NovaStar,CleoByte,LolaNinja,MaxCat1,MaxRocket,Ozzy18,"
    "SkyNinja,HexRocket,ViviQueen,MaxWolf,Lola80,Nova55,Fern59,YukiPro,LunaBee,Toby44,"
    "BrunoRider,Echo22,DotKid,HanaNinja,taz_byte,MaxKid,Wren59,EchoByte8,WillaByte,Willa88,"
    "ember_pro,TazMoon,FluxMoon,HexBall,FernPro,PipDragon,HanaByte,BoltZoom,IggyNinja5,"
    "ZaraNinja7,OzzyKing,Jade2,HanaRocket,SkyFox,Kai41,IggyBoss1,FluxZoom,BoltDragon,RioDragon,"
    "Echo15,VexSpark,AceRocket,Gus10,NovaSpark,RioStorm6,GizmoCat,Hana40,FizzKing,Vex89,"
    "KiwiBoss,JunoMoon,kai_fox,Toby34,JunoMoon6,Fern65,Vex98,milo_bee,CinderBee,hana_moon,"
    "Blaze25,WillaSpark8,BrunoMoon6,FizzBee,GizmoWolf,GizmoSpark1,gizmo_moon,FizzCat4,Gizmo82,"
    "vex_byte,Bruno96,FizzQueen,IggyFox,Flux77,GizmoMoon,LolaKing,Bruno18,drax_wolf,NovaFox,"
    "SkyBoss,NicoKid,CleoKing,CinderMoon9,CleoBoss,Jade57,Fern20,Luna93,HexZoom,Vivi62,"
    "FernCat1,PipWolf,Fern72,Blaze79,Ivy89,Rex62,Ivy34,lola_wolf,IggyNinja,EmberKid,PipNinja,"
    "taz_pro,FernKing6,JadeStorm8,OzzyCat,HanaQueen4,KiwiNinja7,VexNinja,uma_byte,Blaze57,"
    "ZaraFox,JunoSpark,EchoCat4,GusByte,CocoQueen,iggy_ninja,Vivi69,Ivy42,FizzStorm,Willa10,"
    "Rex34,FizzSpark2,Quin44,LolaNinja5,PixelKing,ZaraBee3,QuinStar,Toby27,Sky23,rex_moon,"
    "Bruno25,IvyBall,Ember84,Drax51,Ivy30,vex_wolf,Zara45,DashKing,Rio8,FizzDragon5,Opal6,"
    "FluxQueen,EmberFox,VexZoom,CocoPro,LunaFox,FizzBall,SoraWolf,FernFox,CocoDragon,TobyBee,"
    "Juno92,opal_dragon,BrunoBall,Bruno6,Zara94,WillaBoss,Juno3,vivi_rocket,ZaraBee,Coco14,"
    "Zed81,Blaze63,Quin9,CinderBoss2,TazBoss,CinderBall,EchoStorm,DotWolf,Sora49,EchoBall5,"
    "Fern83,Milo43,Quin18,AceBall,Rex87,hana_pro,Sky99,flux_byte,EmberStorm,Nova19,CinderBoss,"
    "Yuki81,IvyStorm6,OzzyBall8,BoltFox,Hana94,JadeNinja,uma_cat,ace_kid,BoltCat4,ZaraFox5,"
    "QuinMoon,ZedRocket,DraxStorm5,gus_star,SkyKing,Rex25,fern_moon,drax_fox,RioDragon9,Dash97,"
    "Iggy71,Iggy44,SkyPro,Cinder31,Toby51,Hex10,NovaBoss8,Lola43,Dot71,MiloBee,PipMoon,"
    "MaxWolf7,zed_ninja,NovaDragon,Dot74,Yuki68,RioWolf,EmberNinja1,Iggy98,Gizmo10,BoltBoss8,"
    "PipCat,JadeBoss2,FernStar,Iggy5,SoraPro5,Juno15,NicoWolf,OzzySpark,KaiPro5";

std::string BotNames::GetRandomName() {
  const std::vector<std::string>& names = Names();
  return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

std::string BotNames::GetName(int index) {
  const std::vector<std::string>& names = Names();
  const int count = static_cast<int>(names.size());
  // Callers count past the end of the list; they get a name all the same.
  return names[static_cast<std::size_t>(((index % count) + count) % count)];
}

int BotNames::Count() { return static_cast<int>(Names().size()); }

}  // namespace brelmoss
