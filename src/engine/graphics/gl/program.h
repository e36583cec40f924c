#pragma once

#include <compare>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/material.h"

namespace pw::gl {

/// The one shader, compiled with only the features that a batch needs: a software renderer pays for
/// every instruction on every pixel.
class Program {
public:
    struct Features {
        bool textured = false;
        bool fog = false;
        Shading shading = Shading::Unlit;

        auto operator<=>(const Features&) const = default;
    };

    /// Throws when the driver refuses it.
    explicit Program(Features features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

}  // namespace pw::gl
