// What lies above the plane through p with the normal n is still a blueprint; a bright seam marks the cut.
uniform vec4 n, p, _Paper, _Seam;

vec4 Shade(vec2 uv, vec4 color) {
    float above = dot(world - p.xyz, n.xyz);
    if (above < 0.0) return color * MainTexture(uv);
    if (above < 0.04) return _Seam;
    float brightness = dot(color.rgb, vec3(0.3, 0.5, 0.2));
    float rule = step(0.85, fract(above * 9.0));
    return vec4(_Paper.rgb * (0.55 + 0.5 * brightness) + 0.22 * rule, 1.0) * color.a;
}
