// The polymer stream: the flowsheet stream of a polymer system. Its core is
// the material stream's without solids, electrolytes and reverse flow: the
// inlet IN_F and outlet OUT_P, the flow and composition options, one optional
// property or flash block chosen by VALIDPHASES while the inlet is free, the
// assays and blends and an optional stream property sensor. Beside it the
// stream carries the polymer: segments, catalyst sites, the attributes its
// component list selects, composite and per-site moments and averages,
// catalyst site states and the sample points of a molecular-weight
// distribution. It hands the host the material stream's script "Reconcile".
#pragma once

#include "basekit/generic.h"
#include "equilibrium/props_lwe.h"
#include "flash/props_flash2.h"
#include "flash/props_flash2w.h"
#include "flash/props_flash3.h"
#include "frame/generated.h"
#include "frame/script_holder.h"
#include "ports/materialport.h"
#include "properties/props_liquid.h"
#include "properties/props_vapor.h"
#include "sensors/strmsensor.h"
#include "streams/assay_blend.h"
#include "streams/stream_members.h"
#include "streams/polymerstream_evaluation.h"
#include "streams/reconcile_script.h"
#include "types/parameter_types.h"

// Members 1 to 151, in declaration order: the global links in alphabetical
// order of their lower-case names, the ports, the options and component
// sets, the stream state and the optional blocks. Each block array has its
// own index set (OWN), {1} while the block is wanted and {} otherwise; the
// sensor's references TSTREAM and Z reach the stream's T and ZN.
#define QV_POLYMERSTREAM_CORE_MEMBERS(M) \
  M(GLOBAL, EQ_REALPARAMETER, ASEFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, ASSFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, ASSMOM_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_REALPARAMETER, ASTMOM_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_STRINGSET, ATTSET, nullptr)                                                                 \
  M(GLOBAL, EQ_STRINGSET, CATATTSET, nullptr)                                                              \
  M(GLOBAL, EQ_STRINGSET, CATSITEATTSET, nullptr)                                                          \
  M(GLOBAL, EQ_REALPARAMETER, CDSFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, CIONFLOW_SCALE, nullptr)                                                     \
  M(GLOBAL, EQ_REALPARAMETER, CIS_FLOW_SCALE, nullptr)                                                     \
  M(GLOBAL, EQ_REALPARAMETER, CISFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, CPSFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, CVSFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                                              \
  M(GLOBAL, EQ_DISTTYPES, DISTTYPE, "Distribution plot style: MWD or CLD")                                 \
  M(GLOBAL, EQ_REALPARAMETER, DSEFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, DSSFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, DSSMOM_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_REALPARAMETER, DSTMOM_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_REALPARAMETER, FRAGFLOW_SCALE, nullptr)                                                     \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                             \
  M(GLOBAL, EQ_NOTYPE, GLOBALMAX_SITES, nullptr)                                                           \
  M(GLOBAL, EQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                           \
  M(GLOBAL, EQ_REALPARAMETER, HTHFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, LCB_SCALE, nullptr)                                                          \
  M(GLOBAL, EQ_REALPARAMETER, LEFLOW_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_REALPARAMETER, LSFLOW_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_REALPARAMETER, LSMOM_SCALE, nullptr)                                                        \
  M(GLOBAL, EQ_REALPARAMETER, LSTMOM_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_INTEGERPARAMETER, NPTSMWD, "Number of points sampled in calculation of MWD")                \
  M(GLOBAL, EQ_REALPARAMETER, P0FLOW_SCALE, nullptr)                                                       \
  M(GLOBAL, EQ_YESNO, POLYMERSTREAMATTS, nullptr)                                                          \
  M(GLOBAL, EQ_REALPARAMETER, PT0FLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, SATFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, SCB_SCALE, nullptr)                                                          \
  M(GLOBAL, EQ_STRINGSET, SEGATTSET, nullptr)                                                              \
  M(GLOBAL, EQ_REALPARAMETER, SFLOW_SCALE, nullptr)                                                        \
  M(GLOBAL, EQ_STRINGSET, SITEATTSET, nullptr)                                                             \
  M(GLOBAL, EQ_STRINGSET, SITESEGATTSET, nullptr)                                                          \
  M(GLOBAL, EQ_REALPARAMETER, SMOM_SCALE, nullptr)                                                         \
  M(GLOBAL, EQ_REALPARAMETER, TDBFLOW_SCALE, nullptr)                                                      \
  M(GLOBAL, EQ_REALPARAMETER, TMOM_SCALE, nullptr)                                                         \
  M(GLOBAL, EQ_REALPARAMETER, TRANSFLO_SCALE, nullptr)                                                     \
  M(GLOBAL, EQ_REALPARAMETER, UPDATEVERSION, nullptr)                                                      \
  M(GLOBAL, EQ_INTEGERPARAMETER, UPPER, "Upper limit on distribution")                                     \
  M(GLOBAL, EQ_REALPARAMETER, XFLOW_SCALE, nullptr)                                                        \
  M(GLOBAL, EQ_REALPARAMETER, ZMOM_SCALE, nullptr)                                                         \
  M(PORT, EQ_MATERIALPORTRP, IN_F, "Input, (Optional)", 4, 1)                                              \
  M(PORT, EQ_MATERIALPORTRP, OUT_P, "Output, (Optional)", 8, 1)                                            \
  M(MEMBER, EQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                              \
  M(MEMBER, EQ_FLOWBASISVAL_POLYMERSTREAM, FLOWBASIS, "Flow basis")                                        \
  M(MEMBER, EQ_COMPBASISVAL_POLYMERSTREAM, COMPBASIS, "Composition basis")                                 \
  M(MEMBER, EQ_LOGICALPARAMETER, TOTFLOWSPEC, "Normalize component flows")                                 \
  M(MEMBER, EQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                                      \
  M(MEMBER, EQ_SOLVENTTYPE_POLYMERSTREAM, SOLVENT, "Component ID of solvent")                              \
  M(MEMBER, EQ_LOGICALPARAMETER, ASSAYBLEND, "Use petroleum assays/blends")                                \
  M(MEMBER, EQ_STRINGSET, FEEDCOMPS, nullptr)                                                              \
  M(MEMBER, EQ_STRINGSET, FEEDINDEX, nullptr)                                                              \
  M(MEMBER, EQ_STRINGSET, FEEDINDEX1, nullptr)                                                             \
  M(MEMBER, EQ_STRINGSET, VCOMPS, nullptr)                                                                 \
  M(MEMBER, EQ_STRINGSET, LCOMPS, nullptr)                                                                 \
  M(MEMBER, EQ_STRINGSET, L1COMPS, nullptr)                                                                \
  M(MEMBER, EQ_STRINGSET, L2COMPS, nullptr)                                                                \
  M(MEMBER, EQ_STRINGSET, ASSAYNAMES, nullptr)                                                             \
  M(MEMBER, EQ_STRINGSET, BLENDNAMES, nullptr)                                                             \
  M(MEMBER, EQ_YESNO, SENSORACTIVE, "Stream sensor is active")                                             \
  M(MEMBER, EQ_PASSTHROUGHVAL_POLYMERSTREAM, PASSTHROUGH, "Input to output connection")                    \
  M(MEMBER, EQ_FLASHMODE, FLASHBASIS, "Basis for solving flash")                                           \
  M(MEMBER, EQ_FLOW_MOL_REV, F, "Total mole flow")                                                         \
  M(MEMBER, EQ_FLOW_MASS, FM, "Total mass flow")                                                           \
  M(MEMBER, EQ_FLOW_VOL_REV, FV, "Total volume flow")                                                      \
  M(MEMBER, EQ_FLOW_VOL, FVLSTD, "Total std. liq. vol. flow")                                              \
  M(MEMBER, EQ_FLOW_MOL, FR, "Specified total molar flow")                                                 \
  M(MEMBER, EQ_FLOW_MASS, FMR, "Specified total mass flow")                                                \
  M(MEMBER, EQ_FLOW_VOL, FVR, "Specified total volume flow")                                               \
  M(MEMBER, EQ_FLOW_VOL, FVLSTDR, "Specified total std. liq. vol. flow")                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION_WIDE, ZR, "Specified mole fraction", OVER(FEEDINDEX))               \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION_WIDE, ZMR, "Specified mass fraction", OVER(FEEDINDEX))              \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, ZVLSTDR, "Specified std. liq. vol. fraction", OVER(FEEDINDEX))        \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, FCR, "Specified component mole flow", OVER(FEEDINDEX))                 \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MASS, FMCR, "Specified component mass flow", OVER(FEEDINDEX))               \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_VOL, FVLSTDCR, "Specified component std. liq. vol. flow", OVER(FEEDINDEX))  \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION_WIDE, Z, nullptr, OVER(ComponentList()))                            \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION_WIDE, ZM, nullptr, OVER(ComponentList()))                           \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, ZVLSTD, nullptr, OVER(FEEDINDEX1))                                    \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, FC, nullptr, OVER(ComponentList()))                                    \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MASS, FMC, nullptr, OVER(ComponentList()))                                  \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_VOL, FVLSTDC, nullptr, OVER(FEEDINDEX1))                                    \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZN, "Mole fraction", OVER(ComponentList()))                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION, ZMN, "Mass fraction", OVER(ComponentList()))                       \
  M(ARRAY, EQ_ARRAY_S, EQ_FRACTION, ZVLSTDN, "std. liq. vol. fraction", OVER(FEEDINDEX1))                  \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, FCN, "Component mole flow", OVER(ComponentList()))                     \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MASS, FMCN, "Component mass flow", OVER(ComponentList()))                   \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_VOL, FVLSTDCN, "Component std. liq. vol. flow", OVER(FEEDINDEX1))           \
  M(ARRAY, EQ_ARRAY_S, EQ_CONC_MOLE, C, "Mole concentration", OVER(FEEDINDEX1))                            \
  M(ARRAY, EQ_ARRAY_S, EQ_CONC_MASS, CM, "Mass concentration", OVER(FEEDINDEX1))                           \
  QV_STREAM_STATE_MEMBERS(M)                                                                               \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_VAPOR, PVAP, nullptr, OWN(EQ_INTEGERSET))                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LIQUID, PLIQ, nullptr, OWN(EQ_INTEGERSET))                                 \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LWE, PLIQW, nullptr, OWN(EQ_INTEGERSET))                                   \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2, PFLASH2, nullptr, OWN(EQ_INTEGERSET))                              \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2W, PFLASH2W, nullptr, OWN(EQ_INTEGERSET))                            \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH3, PFLASH3, nullptr, OWN(EQ_INTEGERSET))                              \
  M(ARRAY, EQ_ARRAY_S, EQ_ASSAY, ASSAYS, nullptr, OVER(ASSAYNAMES))                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_BLEND, BLENDS, nullptr, OVER(BLENDNAMES))                                        \
  M(MAPPED, EQ_ARRAY_I, EQ_STRMSENSOR, SSENSOR, nullptr, "TSTREAM\0T\0Z\0ZN\0", OWN(EQ_INTEGERSET))

// Members 152 to 313: the polymer description. RARRAY holds the
// distribution's sample points over its own index set; RSET their distinct
// values.
#define QV_POLYMERSTREAM_POLYMER_MEMBERS(M) \
  M(MEMBER, EQ_REALPARAMETER, EPS, nullptr)                                                                                         \
  M(MEMBER, EQ_YESNO, POLYMER_IN_STREAM, "Yes if stream contains any polymer")                                                      \
  M(MEMBER, EQ_YESNO, CATALYST_IN_STREAM, "Yes if stream contains any ZN catalyst")                                                 \
  M(MEMBER, EQ_YESNO, DERIVEDATTRIBUTES, "Calculate derived polymer attributes?")                                                   \
  M(MEMBER, EQ_STRINGSET, POLYMER, nullptr)                                                                                         \
  M(MEMBER, EQ_STRINGSET, CATALYST, nullptr)                                                                                        \
  M(MEMBER, EQ_STRINGSET, SEGMENTS, nullptr)                                                                                        \
  M(MEMBER, EQ_STRINGPARAMETER, ASEG, nullptr)                                                                                      \
  M(MEMBER, EQ_INTEGERPARAMETER, NSITES, nullptr)                                                                                   \
  M(MEMBER, EQ_INTEGERSET, SITES, nullptr)                                                                                          \
  M(MEMBER, EQ_STRINGSET, POLYATTSEL, nullptr)                                                                                      \
  M(MEMBER, EQ_STRINGSET, CATATTSEL, nullptr)                                                                                       \
  M(MEMBER, EQ_STRINGSET, ATTS, nullptr)                                                                                            \
  M(MEMBER, EQ_STRINGSET, SEGATTS, nullptr)                                                                                         \
  M(MEMBER, EQ_STRINGSET, SITEATTS, nullptr)                                                                                        \
  M(MEMBER, EQ_STRINGSET, SITESEGATTS, nullptr)                                                                                     \
  M(MEMBER, EQ_STRINGSET, CATATTS, nullptr)                                                                                         \
  M(MEMBER, EQ_STRINGSET, CATSITEATTS, nullptr)                                                                                     \
  M(MEMBER, EQ_STRINGSET, ALLATTS, nullptr)                                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_REALPARAMETER, POLSCALES, nullptr, OVER(ALLATTS))                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_POLATTRIBUTES, POLSCALAR, "Scalar atts feed", OVER(ATTS))                                                 \
  M(ARRAY, EQ_ARRAY_SS, EQ_POLATTRIBUTES, POLSEG, "Seg atts feed", OVER(SEGMENTS), OVER(SEGATTS))                                   \
  M(ARRAY, EQ_ARRAY_IS, EQ_POLATTRIBUTES, POLSITE, "Scalar atts feed", OVER(SITES), OVER(SITEATTS))                                 \
  M(ARRAY, EQ_ARRAY_SIS, EQ_POLATTRIBUTES, POLSITESEG, "Seg atts feed", OVER(SEGMENTS), OVER(SITES), OVER(SITESEGATTS))             \
  M(ARRAY, EQ_ARRAY_S, EQ_POLATTRIBUTES, CATSCALAR, "Scalar atts feed", OVER(CATATTS))                                              \
  M(ARRAY, EQ_ARRAY_IS, EQ_POLATTRIBUTES, CATSITE, "Scalar atts feed", OVER(SITES), OVER(CATSITEATTS))                              \
  M(MEMBER, EQ_FLOW_MASS, RATE_POL, "Polymer mass flow")                                                                            \
  M(MEMBER, EQ_FLOW_MASS, RATE_CAT, "Catalyst mass flow")                                                                           \
  M(MEMBER, EQ_FLOW_MOL, ZMOM, "Composite zeroth moment")                                                                           \
  M(MEMBER, EQ_FLOW_MOL, FMOM, "Composite first moment")                                                                            \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, SFLOW, "Composite segment flow", OVER(SEGMENTS))                                                \
  M(MEMBER, EQ_FLOW_MOL, SMOM, "Composite second moment")                                                                           \
  M(MEMBER, EQ_FLOW_MOL, LSMOM, "Composite live second moment")                                                                     \
  M(MEMBER, EQ_FLOW_MOL, TMOM, "Composite third moment")                                                                            \
  M(MEMBER, EQ_ZMOM_MASS, ZMOMC, nullptr)                                                                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_SEG_MASS, SFLOWC, nullptr, OVER(SEGMENTS))                                                                \
  M(MEMBER, EQ_SMOM_MASS, SMOMC, nullptr)                                                                                           \
  M(MEMBER, EQ_TMOM_MASS, TMOMC, nullptr)                                                                                           \
  M(MEMBER, EQ_FLOW_MOL, LCB, "Composite long chain branching")                                                                     \
  M(MEMBER, EQ_FLOW_MOL, SCB, "Composite short chain branching")                                                                    \
  M(MEMBER, EQ_FLOW_MOL, FRAGFLOW, "Undecomposed initiator fragments")                                                              \
  M(MEMBER, EQ_FLOW_MOL, HTHFLOW, "Head-to-head flow")                                                                              \
  M(MEMBER, EQ_MOLEFRACTION, HTHFRAC, "Head-to-head fraction")                                                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, LSFLOW, "Composite live segments", OVER(SEGMENTS))                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, LEFLOW, "Composite live end segments", OVER(SEGMENTS))                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, CIS_FLOW, "Cis isomer flow", OVER(SEGMENTS))                                                    \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, CIS_FRAC, "Cis isomer fraction", OVER(SEGMENTS))                                            \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, TRANSFLO, "Trans isomer", OVER(SEGMENTS))                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, TRANSFRA, "Trans isomer fraction", OVER(SEGMENTS))                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, TDBFLOW, "Terminal double bonds", OVER(SEGMENTS))                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, TDBFRAC, "Terminal double bonds fraction", OVER(SEGMENTS))                                  \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, VINYLFLO, "Vinyl isomer", OVER(SEGMENTS))                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, VINYLFRA, "Vinyl isomer fraction", OVER(SEGMENTS))                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL, XFLOW, "Cross link flow", OVER(SEGMENTS))                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, XDENSITY, "Cross link density", OVER(SEGMENTS))                                             \
  M(MEMBER, EQ_MOLWEIGHT, MWSEG, "Average segment MW")                                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWSEGS, "Segment molweights", OVER(SEGMENTS))                                                  \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, SFRAC, "Segment molefractions", OVER(SEGMENTS))                                             \
  M(MEMBER, EQ_MOLWEIGHT, MWN, "Average distribution MW")                                                                           \
  M(MEMBER, EQ_MOLWEIGHT, MWW, "Average distribution MW")                                                                           \
  M(MEMBER, EQ_MOLWEIGHT, MWZ, "Average distribution MW")                                                                           \
  M(MEMBER, EQ_POSITIVE, DPN, "Av degree of polymerization")                                                                        \
  M(MEMBER, EQ_POSITIVE, DPW, "Av degree of polymerization")                                                                        \
  M(MEMBER, EQ_POSITIVE, DPZ, "Av degree of polymerization")                                                                        \
  M(MEMBER, EQ_POSITIVE, PDI, "Polydispersity Index")                                                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, LSFRAC, "Live Segment molefractions (1st)", OVER(SEGMENTS))                                 \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, LEFRAC, "Live End Segment molefractions (0th)", OVER(SEGMENTS))                             \
  M(MEMBER, EQ_MOLWEIGHT, LMWSEG, "Average live segment MW")                                                                        \
  M(MEMBER, EQ_POSITIVE, FLCB, "Long chain branching frequency")                                                                    \
  M(MEMBER, EQ_POSITIVE, FSCB, "Short chain branching frequency")                                                                   \
  M(MEMBER, EQ_MOLWEIGHT, LMWN, "Live average distribution MW")                                                                     \
  M(MEMBER, EQ_MOLWEIGHT, LMWW, "Live average distribution MW")                                                                     \
  M(MEMBER, EQ_POSITIVE, LDPN, "Live Av degree of polymerization")                                                                  \
  M(MEMBER, EQ_POSITIVE, LDPW, "Live Av degree of polymerization")                                                                  \
  M(MEMBER, EQ_POSITIVE, LPDI, "Live Polydispersity Index")                                                                         \
  M(MEMBER, EQ_FLOW_MOL, LZMOM, "Live zeroth moment")                                                                               \
  M(MEMBER, EQ_FLOW_MOL, LFMOM, "Live first moment")                                                                                \
  M(MEMBER, EQ_MOLEFRACTION, LPFRAC, "Fraction of live polymer")                                                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, SZMOM, "Site zeroth moment", OVER(SITES))                                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, SFMOM, "Site first moment", OVER(SITES))                                                        \
  M(ARRAY, EQ_ARRAY_SI, EQ_FLOW_MOL, SSFLOW, "Site segment flow", OVER(SEGMENTS), OVER(SITES))                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, SSMOM, "Site second moment", OVER(SITES))                                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, STMOM, "Site third moment", OVER(SITES))                                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, SLCB, "Site long chain branching", OVER(SITES))                                                 \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, SSCB, "Site short chain branching", OVER(SITES))                                                \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, SATFLOW, "Site atactic segment flow", OVER(SITES))                                              \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLEFRACTION, SATFRAC, "Site atactic segment fraction", OVER(SITES))                                      \
  M(MEMBER, EQ_FLOW_MOL, ATFLOW, "Composite atactic segment flow")                                                                  \
  M(MEMBER, EQ_MOLEFRACTION, ATFRAC, "Composite atactic segment fraction")                                                          \
  M(ARRAY, EQ_ARRAY_SI, EQ_FLOW_MOL, ASEFLOW, "Site aggregate end segments", OVER(SEGMENTS), OVER(SITES))                           \
  M(ARRAY, EQ_ARRAY_SI, EQ_FLOW_MOL, ASSFLOW, "Site aggregate segments", OVER(SEGMENTS), OVER(SITES))                               \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, ASSMOM, "Site second moment of aggregate polymer", OVER(SITES))                                 \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, ASTMOM, "Site third moment of aggregate polymer", OVER(SITES))                                  \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, ASSFRAC, "Site aggregate Segment molefractions (1st)", OVER(SEGMENTS), OVER(SITES))        \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, ASEFRAC, "Site aggregate End Segment molefractions (0th)", OVER(SEGMENTS), OVER(SITES))    \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, ASMWSEG, "Site aggregate average  segment MW", OVER(SITES))                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, ASMWN, "Site aggregate average distribution MW", OVER(SITES))                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, ASMWW, "Site aggregate average distribution MW", OVER(SITES))                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, ASDPN, "Site aggregate Av degree of polymerization", OVER(SITES))                               \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, ASDPW, "Site aggregate Av degree of polymerization", OVER(SITES))                               \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, ASPDI, "Site aggregate Polydispersity Index", OVER(SITES))                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, ASZMOM, "Site aggregate zeroth moment", OVER(SITES))                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, ASFMOM, "Site aggregate first moment", OVER(SITES))                                             \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLEFRACTION, ASPFRAC, "Site aggregate fraction of polymer", OVER(SITES))                                 \
  M(ARRAY, EQ_ARRAY_SI, EQ_FLOW_MOL, DSEFLOW, "Site dissociated end segments", OVER(SEGMENTS), OVER(SITES))                         \
  M(ARRAY, EQ_ARRAY_SI, EQ_FLOW_MOL, DSSFLOW, "Site dissociated segments", OVER(SEGMENTS), OVER(SITES))                             \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, DSSMOM, "Site second moment of dissociated polymer", OVER(SITES))                               \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, DSTMOM, "Site third moment of dissociated polymer", OVER(SITES))                                \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, DSSFRAC, "Site dissociated Segment molefractions (1st)", OVER(SEGMENTS), OVER(SITES))      \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, DSEFRAC, "Site dissociated end Segment molefractions (0th)", OVER(SEGMENTS), OVER(SITES))  \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, DSMWSEG, "Site dissociated average segment MW", OVER(SITES))                                   \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, DSMWN, "Site dissociated average distribution MW", OVER(SITES))                                \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, DSMWW, "Site dissociated average distribution MW", OVER(SITES))                                \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, DSDPN, "Site dissociated Av degree of polymerization", OVER(SITES))                             \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, DSDPW, "Site dissociated Av degree of polymerization", OVER(SITES))                             \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, DSPDI, "Site dissociated Polydispersity Index", OVER(SITES))                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, DSZMOM, "Site dissociated zeroth moment", OVER(SITES))                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, DSFMOM, "Site dissociated first moment", OVER(SITES))                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLEFRACTION, DSPFRAC, "Site dissociated fraction of polymer", OVER(SITES))                               \
  M(ARRAY, EQ_ARRAY_SI, EQ_FLOW_MOL, LSEFLOW, "Site live end segments", OVER(SEGMENTS), OVER(SITES))                                \
  M(ARRAY, EQ_ARRAY_SI, EQ_FLOW_MOL, LSSFLOW, "Site live segments", OVER(SEGMENTS), OVER(SITES))                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, LSSMOM, "Site live second moment", OVER(SITES))                                                 \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, LSTMOM, "Site live third moment", OVER(SITES))                                                  \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, LSSFRAC, "Live Segment molefractions (1st)", OVER(SEGMENTS), OVER(SITES))                  \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, LSEFRAC, "Live End Segment molefractions (0th)", OVER(SEGMENTS), OVER(SITES))              \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, LSMWSEG, "Average live segment MW", OVER(SITES))                                               \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, LSMWN, "Live average distribution MW", OVER(SITES))                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, LSMWW, "Live average distribution MW", OVER(SITES))                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, LSDPN, "Live Av degree of polymerization", OVER(SITES))                                         \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, LSDPW, "Live Av degree of polymerization", OVER(SITES))                                         \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, LSPDI, "Live Polydispersity Index", OVER(SITES))                                                \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, LSZMOM, "Live zeroth moment", OVER(SITES))                                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, LSFMOM, "Live first moment", OVER(SITES))                                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLEFRACTION, LSPFRAC, "Fraction of live polymer", OVER(SITES))                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, SMWSEG, "Average segment MW", OVER(SITES))                                                     \
  M(ARRAY, EQ_ARRAY_SI, EQ_FRACTION, SSFRAC, "Segment molefractions", OVER(SEGMENTS), OVER(SITES))                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, SMWN, "Average distribution MW", OVER(SITES))                                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, SMWW, "Average distribution MW", OVER(SITES))                                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, SMWZ, "Average distribution MW", OVER(SITES))                                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, SDPN, "Av degree of polymerization", OVER(SITES))                                               \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, SDPW, "Av degree of polymerization", OVER(SITES))                                               \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, SDPZ, "Av degree of polymerization", OVER(SITES))                                               \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, SPDI, "Polydispersity Index", OVER(SITES))                                                      \
  M(MEMBER, EQ_FLOW_MOL, CPSFLOW, "Catalyst potential sites")                                                                       \
  M(MEMBER, EQ_CAT_FRACTION, CPSFRAC, "Catalyst potential site fraction")                                                           \
  M(MEMBER, EQ_FLOW_MOL, CDSFLOW, "Catalyst dead sites")                                                                            \
  M(MEMBER, EQ_CAT_FRACTION, CDSFRAC, "Catalyst dead site fraction")                                                                \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, CVSFLOW, "Catalyst vacant sites", OVER(SITES))                                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_CAT_FRACTION, CVSFRAC, "Catalyst vacant site fraction", OVER(SITES))                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, CISFLOW, "Catalyst inhibited sites", OVER(SITES))                                               \
  M(ARRAY, EQ_ARRAY_I, EQ_CAT_FRACTION, CISFRAC, "Catalyst inhibited site fraction", OVER(SITES))                                   \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, P0FLOW, "Initiator P0 flow", OVER(SITES))                                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, PT0FLOW, "Initiator PT0 flow", OVER(SITES))                                                     \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, CIONFLOW, "Initiator counter-ion flow", OVER(SITES))                                            \
  M(MEMBER, EQ_NOTYPE, MAX_SITES, "Moles of catalytic sites per unit mass of catalyst")                                             \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLEFRACTION, SPFRAC, "Fraction of polymer at this site", OVER(SITES))                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, SFLCB, "Long chain branching frequency", OVER(SITES))                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_POSITIVE, SFSCB, "Short chain branching frequency", OVER(SITES))                                          \
  M(MEMBER, EQ_INTEGERSET, RSET, nullptr)                                                                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_INTEGERPARAMETER, RARRAY, nullptr, OWN(EQ_INTEGERSET))                                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_POS_LARGE, N, "DPN or MWN", OVER(RSET))

// Core rows come first and polymer rows after. That is the order in which QV_CONTAINER receives
// them and the order the member numbers in the comments above follow, so inserting a row into the
// core list moves every polymer member's number. Any per-row macro given as M must accept each row
// shape used here: GLOBAL; PORT with its two trailing numbers; MEMBER; ARRAY with one to three
// OVER sets or an OWN index set; and MAPPED with its reference string.
#define QV_POLYMERSTREAM_MEMBERS(M) \
  QV_POLYMERSTREAM_CORE_MEMBERS(M)  \
  QV_POLYMERSTREAM_POLYMER_MEMBERS(M)

// qv::Generated receives the class itself as its first template argument, the curiously recurring
// template pattern, so the template can name EQ_POLYMERSTREAM's own type. Its second argument is
// EQ_GENERICSTREAM. Equations is the one member under an explicit public:, and the statement and
// equation stretches sit in the private: sections around it.
class QV_API EQ_POLYMERSTREAM : public qv::Generated<EQ_POLYMERSTREAM, EQ_GENERICSTREAM> {
  // The member list is passed by name and unexpanded, because a function-like macro name not
  // followed by parentheses is not expanded. QV_CONTAINER can then apply it to whatever per-row
  // macro it needs.
  QV_CONTAINER(EQ_POLYMERSTREAM, QV_POLYMERSTREAM_MEMBERS)
  QV_SHARED_SCRIPT
  void Statements(const qv::Assignments& set);
  // The distinct values of the distribution's sample points RARRAY(1) to
  // RARRAY(n): one static set shared by every polymer stream, emptied and
  // filled again by each call.
  EQ_SetValue& UnionFn85222896();
  // A macro from streams/polymerstream_evaluation.h, which is included above. It is expanded
  // inside the class body, so what it declares becomes members of EQ_POLYMERSTREAM. It stands
  // before the first private:, beside Statements and UnionFn85222896.
  QV_POLYMERSTREAM_EVALUATION_MEMBERS

 private:
  // Statements 1 to 48.
  void GlobalDefaults(const qv::Assignments& set);
  // The statements after pass 0, in their order.
  void Options(const qv::Assignments& set);
  // Comes second, after Options, in the order noted above. Like every statement member here, it
  // takes the same qv::Assignments by const reference that Statements takes.
  void BlockFlashBases(const qv::Assignments& set);
  // Third in the statement order, between the block flash bases and the sensor phases.
  void Specifications(const qv::Assignments& set);
  // The sensor it sits beside in the member list is SSENSOR, the last core row. SSENSOR is a
  // MAPPED array over its own integer index set.
  void SensorPhases(const qv::Assignments& set);
  // Follows SensorPhases and precedes PolymerStarts. The polymer list's arrays are sized by OVER
  // sets such as SEGMENTS, SITES, ATTS and the other attribute sets, which are declared as plain
  // members earlier in that list.
  void PolymerSets(const qv::Assignments& set);
  // Stands between PolymerSets and SamplePoints in the statement order.
  void PolymerStarts(const qv::Assignments& set);
  // The sample-point arrays of the member list are RARRAY, over its own index set, and N, over
  // RSET. SamplePointCount below is the count that goes with them.
  void SamplePoints(const qv::Assignments& set);
  // Seventh after Options. It is followed only by BlockPolymer.
  void PolymerSpecifications(const qv::Assignments& set);
  // The last of the statement members after pass 0 in the order noted above.
  void BlockPolymer(const qv::Assignments& set);
  // The number of sample points: NPTSMWD while the distribution is on and
  // the stream carries polymer, else 0.
  long long SamplePointCount();

 public:
  // The one public entry to the equation stretches. Each private stretch below takes the same
  // qv::EquationWalk by reference. The ranges noted beside the stretches run from 1 to 433 without
  // a gap, so an entry added to one stretch shifts the ranges of every later one.
  void Equations(qv::EquationWalk& eq);

 private:
  // The equation list's stretches, in list order, under the file that holds
  // each (streams/polymerstream_eq_*.cpp); a file's own further members are
  // declared under its line.
  // polymerstream_equations.cpp
  void PolymerAttributes(qv::EquationWalk& eq);           // group 82's branches

  // polymerstream_eq_connections.cpp
  void SubModelConnections(qv::EquationWalk& eq);         // 1-69

  // polymerstream_eq_outlet.cpp
  void InletToOutlet(qv::EquationWalk& eq);               // 70-93
  // Shares polymerstream_eq_outlet.cpp with InletToOutlet and follows it directly; its range,
  // 94-101, starts where 70-93 ends.
  void OutletState(qv::EquationWalk& eq);                 // 94-101

  // polymerstream_eq_feed.cpp
  void SpecifiedFlowBlock(qv::EquationWalk& eq);          // 102-163

  // polymerstream_eq_connected.cpp
  void ConnectedInletBlock(qv::EquationWalk& eq);         // 164-175
  // Held with ConnectedInletBlock in polymerstream_eq_connected.cpp. Its noted range, 176-178,
  // covers three entries.
  void DistributionPoints(qv::EquationWalk& eq);          // 176-178

  // polymerstream_eq_attributes.cpp
  void CatalystAttributes(qv::EquationWalk& eq);          // 179-198
  // Follows CatalystAttributes in polymerstream_eq_attributes.cpp. The stream's attribute arrays
  // of type EQ_POLATTRIBUTES are POLSCALAR, POLSEG, POLSITE, POLSITESEG, CATSCALAR and CATSITE.
  void PassThroughAttributes(qv::EquationWalk& eq);       // 199-205
  // Third of the four attribute stretches in the same file, covering 206-213.
  void ZeroUnmatchedAttributes(qv::EquationWalk& eq);     // 206-213
  // The largest attribute stretch, 214-262, and the last in polymerstream_eq_attributes.cpp.
  // DerivedAttributes picks up at 263.
  void UnconnectedInletAttributes(qv::EquationWalk& eq);  // 214-262

  // polymerstream_eq_derived.cpp
  void DerivedAttributes(qv::EquationWalk& eq);           // 263-318

  // polymerstream_eq_composite.cpp
  void CompositeAttributes(qv::EquationWalk& eq);         // 319-404

  // polymerstream_eq_moments.cpp
  void MassMoments(qv::EquationWalk& eq);                 // 405-433
};
// Placed after the class's closing brace, where the class is complete. Whatever it declares at
// namespace scope can therefore use the full type EQ_POLYMERSTREAM.
QV_REFERENCE_DECLARATIONS(EQ_POLYMERSTREAM)
