#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefFactory.h"

// A prize record: what a won prize box shows and which stored bool it sets.
class MiniGamePropInfo : public engine::Ref {
public:
    // Autoreleased: no picture, no key, one box.
    static MiniGamePropInfo* create();
    bool init() { return true; }

    std::string getPicName() const { return picName; }
    void setPicName(const std::string& name) { picName = name; }
    std::string getKeyName() const { return keyName; }
    void setKeyName(const std::string& name) { keyName = name; }
    int getBoxNum() const { return boxNum; }
    void setBoxNum(int count) { boxNum = count; }

protected:
    MiniGamePropInfo() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    std::string picName;
    std::string keyName;
    int boxNum = 1;
};
