// For a projector: tints the ground where the main texture is dark. Thin clouds, above _Clear, cast none.
uniform float _Transparency, _Clear;

vec4 Shade(vec2 uv, vec4 color) {
    return color * (1.0 - smoothstep(0.0, _Clear, MainTexture(uv).r)) * _Transparency;
}
