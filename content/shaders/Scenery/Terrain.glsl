// Colours a landscape by the texture that gave it its heights. _Levels holds where grass, forest, rock
// and snow begin.
uniform sampler2D _NoiseTex;
uniform vec4 _Sand, _Grass, _Forest, _Rock, _Snow, _Levels;

vec4 Shade(vec2 uv, vec4 color) {
    float height = texture(_NoiseTex, uv).r;
    vec4 above = smoothstep(_Levels - 0.006, _Levels + 0.006, vec4(height));
    vec4 ground = mix(mix(mix(mix(_Sand, _Grass, above.x), _Forest, above.y), _Rock, above.z), _Snow, above.w);
    return ground * color;
}
