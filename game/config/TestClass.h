#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brelmoss::RemoteClassExporter {

enum class MyEnum { Val1, Val2, Val3, Val4 };

// A sample record with one field of each kind a sheet record may hold, filled with sample values,
// for trying out how records are written and read. No sheet binds to it.
class TestClass {
 public:
  std::string myString = "myString";
  int myInt = 0;
  std::vector<int> myIntArray;
  std::vector<double> myDoubleArray;
  std::vector<std::int64_t> my64Array;
  std::vector<std::uint32_t> myu32Array;
  // Decimal numbers, held as doubles.
  std::vector<double> myDecArray;
  std::vector<float> myFloatList{1.25f, 2.0f, -3.8902f, 4.32f, 5.0f};
  double myDouble = 0.0;
  MyEnum myEnum = MyEnum::Val2;
  std::vector<std::string> myStringList{"Test", "Other"};
  std::vector<std::string> myStringArray{"MyStringArray"};
  bool myBool = true;

  template <class V>
  void Visit(V& v) {
    v("myString", myString);
    v("myInt", myInt);
    v("myIntArray", myIntArray);
    v("myDoubleArray", myDoubleArray);
    v("my64Array", my64Array);
    v("myu32Array", myu32Array);
    v("myDecArray", myDecArray);
    v("myFloatList", myFloatList);
    v("myDouble", myDouble);
    v("myEnum", myEnum);
    v("myStringList", myStringList);
    v("myStringArray", myStringArray);
    v("myBool", myBool);
  }
};

}  // namespace brelmoss::RemoteClassExporter
